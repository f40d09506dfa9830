/*
 * Sums played time over several runs: `totalTime` holds the closed stretches and `startAt` marks
 * where the open one began, so a running timer's time is the total plus the open stretch.
 */
#include "tasks/kit/GameTimer.h"

#include "platform/base/Log.h"
#include "platform/loop/Loop.h"

void GameTimer::StartTimer() {
    Expect(State::STOPPED);
    state = State::RUNNING;
    startAt = Loop::FixedTime();
    if (logStates)
        Log::Info("{0} was started. Total time is {1}. StartAt is {2}.", name, totalTime, startAt);
}

void GameTimer::StopTimer() {
    Expect(State::RUNNING);
    const double now = Loop::FixedTime();
    state = State::STOPPED;
    totalTime += now - startAt;
    if (logStates)
        Log::Info("{0} was stopped. Total time is {1}. FixedTime is {2}. StartAt is {3}", name, totalTime,
                  now, startAt);
}

// Moves the open stretch into `totalTime`, where a later `Rollback` cannot reach it: after 5
// seconds, a commit and 3 more seconds, a rollback leaves 5.
void GameTimer::Commit() {
    StopTimer();
    StartTimer();
}

void GameTimer::Rollback() {
    Expect(State::RUNNING);
    startAt = Loop::FixedTime();
}

void GameTimer::ClearTimer() {
    Expect(State::STOPPED);
    totalTime = 0;
    if (logStates)
        Log::Info("{0} was cleared.", name);
}

void GameTimer::RestartTimer() {
    // Stops first, because `ClearTimer` expects a stopped timer.
    StopTimer();
    ClearTimer();
    StartTimer();
}

double GameTimer::TotalTime() const {
    Expect(State::STOPPED);
    return totalTime;
}

double GameTimer::CurrentTime() const {
    Expect(State::RUNNING);
    return totalTime + (Loop::FixedTime() - startAt);
}

void GameTimer::Expect(State expected) const {
    if (state == expected)
        return;
    // With only two states, the current one also tells which was expected.
    Log::Warning(IsRunning()
                     ? "GameTimer.TotalTime: Expected the GameTimer to have stopped but it's still running."
                     : "GameTimer.TotalTime: Expected the GameTimer to be running but it has stopped.");
}
