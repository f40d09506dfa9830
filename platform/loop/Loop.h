#pragma once

#include "platform/base/Installed.h"
#include "platform/loop/Routine.h"

#include <QObject>
#include <QSet>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

/// Refers to a started routine, delayed call or tween. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Job> job) : job(std::move(job)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<Job> job;
};

/// The time of the current step and the routines that wait on it. `Stage` drives it.
class Loop : public QObject, public Installed<Loop> {
    Q_OBJECT
public:
    Loop();
    ~Loop() override;

    /// Seconds since the application started, as of this step.
    static double Time() { return Get().time; }
    /// The seconds between the last step and this one.
    static double DeltaTime() { return Get().deltaTime; }
    /// The fixed-step clock of task timers and response times: seconds, in whole milliseconds.
    static double FixedTime();
    /// Whether `time` has come, to the nearest step.
    static bool HasReached(double time);
    /// The monotonic clock's reading at the loop's `time`, at the clock's rate since the last step.
    static std::chrono::nanoseconds ClockAt(double time);
    /// When what runs now happened: inside the routines that go on from a swap, the time of that swap;
    /// otherwise now.
    static std::chrono::nanoseconds SwapTimeOrNow();

    void SetTimeScale(double scale) { timeScale = scale; }

    /// Runs `routine` at once, up to its first wait. It ends with `owner` at the latest.
    RoutineHandle Start(const QObject* owner, Routine routine);
    RoutineHandle Invoke(const QObject* owner, double seconds, std::function<void()> call);
    void StopAll(const QSet<const QObject*>& owners);

    /// Reads the clock. Waits that end within `slack` seconds count as over.
    void BeginStep(double slack);
    void ResumeRoutines();
    /// Lets the time that a long step took pass, so that waits begun after it get their full length.
    void CatchUp();

    /// Grows with every end-of-frame wait. A frame synchronised now holds all changes up to this ticket.
    quint64 FrameTicket() const { return frameTicket; }
    /// Ends the end-of-frame waits up to `ticket`, whose frame was swapped at `swappedAt` (monotonic).
    void FramePresented(quint64 ticket, std::chrono::nanoseconds swappedAt);

signals:
    void FrameWanted();

private:
    friend class Wait;
    friend class RoutineHandle;

    void Resume(Job& job);
    void ResumeWhere(const std::function<bool(Job&)>& isDue);
    static void Stop(Job& job);

    std::vector<std::shared_ptr<Job>> jobs;
    double clockAtStart, clockAtStep;
    double time = 0, deltaTime = 0, timeScale = 1, slack = 0;
    std::optional<std::chrono::nanoseconds> swappedAt; ///< while routines go on from a swap
    quint64 step = 0, frameTicket = 0;
};

/// What a routine awaits; made by the functions below.
class [[nodiscard]] Wait {
public:
    /// Ends at the first later step at which `isOver` holds; with no condition, at the next swap.
    explicit Wait(std::function<bool()> isOver, bool mayEndAtOnce = false)
        : isOver(std::move(isOver)), mayEndAtOnce(mayEndAtOnce) {}

    bool await_ready() const { return mayEndAtOnce && isOver(); }
    void await_suspend(auto routine) { Park(*routine.promise().job, routine); }
    void await_resume() const {}

private:
    void Park(Job& job, std::coroutine_handle<> routine);

    std::function<bool()> isOver;
    bool mayEndAtOnce;
};

Wait NextFrame();
/// Lasts one step at least.
Wait WaitForSeconds(double seconds);
/// Ends at once when `condition` already holds.
Wait WaitUntil(std::function<bool()> condition);
/// Ends only after the swap of a frame that holds every change made before the wait.
Wait EndOfFrame();
