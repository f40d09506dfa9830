#pragma once

#include <QString>

/// Counts played time, in seconds of the fixed-step clock.
/// A call in the wrong state logs a warning and still does its work.
class GameTimer {
public:
    enum class State { RUNNING, STOPPED };

    bool IsRunning() const { return state == State::RUNNING; }

    void StartTimer();
    void StopTimer();
    /// Keeps the time since the last start or commit, and goes on.
    void Commit();
    /// Drops the time since the last start or commit.
    void Rollback();
    void ClearTimer();
    void RestartTimer();

    /// For a stopped timer.
    double TotalTime() const;
    /// For a running timer.
    double CurrentTime() const;
    /// Whichever of the two fits the state.
    double Time() const { return IsRunning() ? CurrentTime() : TotalTime(); }
    /// To the clock's millisecond, whatever rounding error the commits have summed up.
    bool HasReached(double seconds) const { return Time() + 0.0005 >= seconds; }

    QString name;
    bool logStates = false;

private:
    void Expect(State expected) const;

    double startAt = 0;
    State state = State::STOPPED;
    double totalTime = 0;
};
