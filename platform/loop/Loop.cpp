/*
 * Runs coroutines as jobs on a clock that moves only in steps. Start runs a routine to its first
 * wait, where Wait::Park notes in the job where to go on and under which condition. A step is
 * BeginStep, which moves the time and drops stopped jobs, then ResumeRoutines, which tests the
 * conditions; waits without a condition go on from FramePresented instead. A coroutine frame is
 * never destroyed while it executes: stopping then only marks the job, and Resume cleans up.
 */
#include "platform/loop/Loop.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <cmath>

/// A started routine, with the routines it awaits.
struct Job {
    QPointer<const QObject> owner;
    std::optional<Routine> routine; ///< empty once it has ended
    std::coroutine_handle<> resumeAt;
    std::function<bool()> isOver;
    quint64 parkedInStep = 0;
    quint64 frameTicket = 0; ///< 0 unless it waits for a swap
    bool executing = false;
    bool stopped = false;
};

namespace {

constexpr double ROUNDING_ERROR = 1e-6;

Routine Delayed(double seconds, std::function<void()> call) {
    co_await WaitForSeconds(seconds);
    call();
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = job.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() {
    if (const auto running = job.lock())
        Loop::Stop(*running);
}

Loop::Loop() : clockAtStart(Clock::Get().MonotonicSeconds()), clockAtStep(clockAtStart) {}

Loop::~Loop() = default;

double Loop::FixedTime() {
    // The margin goes in before the floor, so that 0.25 s read as 0.2499999999 gives 0.25 and not
    // 0.249.
    return std::floor((Clock::Get().MonotonicSeconds() - Get().clockAtStart + ROUNDING_ERROR) * 1000) / 1000;
}

bool Loop::HasReached(double time) {
    return Get().time + Get().slack + ROUNDING_ERROR >= time;
}

std::chrono::nanoseconds Loop::ClockAt(double time) {
    const Loop& loop = Get();
    // Undoes the scaling in CatchUp: at a time scale of 2, a loop time 1 s ahead is 0.5 s ahead on
    // the clock.
    const double seconds = loop.clockAtStep + (time - loop.time) / loop.timeScale;
    return std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

std::chrono::nanoseconds Loop::SwapTimeOrNow() {
    return Get().swappedAt.value_or(Clock::Get().Monotonic());
}

RoutineHandle Loop::Start(const QObject* owner, Routine routine) {
    const auto job = jobs.emplace_back(std::make_shared<Job>(owner));
    // Both lines must come before the move, which empties the routine's own handle, and the job
    // must be set before the first wait reads it.
    routine.frame.promise().job = job.get();
    job->resumeAt = routine.frame;
    job->routine.emplace(std::move(routine));
    Resume(*job);
    return RoutineHandle(job);
}

RoutineHandle Loop::Invoke(const QObject* owner, double seconds, std::function<void()> call) {
    return Start(owner, Delayed(seconds, std::move(call)));
}

void Loop::StopAll(const QSet<const QObject*>& owners) {
    // By index: ending a routine runs its destructors, which may start others.
    for (size_t i = 0; i < jobs.size(); ++i)
        if (owners.contains(jobs[i]->owner))
            Stop(*jobs[i]);
}

void Loop::Stop(Job& job) {
    const bool wasStopped = std::exchange(job.stopped, true);
    // The mark is set first, so a destructor that stops the same job again does nothing.
    if (!wasStopped && !job.executing)
        job.routine.reset();
}

void Loop::BeginStep(double stepSlack) {
    const double before = time;
    CatchUp();
    deltaTime = time - before;
    slack = stepSlack;
    ++step;
    std::erase_if(jobs, [](const auto& job) { return job->stopped; });
}

void Loop::CatchUp() {
    const double now = Clock::Get().MonotonicSeconds();
    time += (now - std::exchange(clockAtStep, now)) * timeScale;
}

void Loop::ResumeRoutines() {
    // A wait parked in this step is not tested until the next one, so NextFrame cannot end in the
    // step that began it.
    ResumeWhere(
        [this](Job& job) { return job.frameTicket == 0 && job.parkedInStep != step && job.isOver(); });
}

void Loop::FramePresented(quint64 ticket, std::chrono::nanoseconds swapTime) {
    const QScopedValueRollback during(swappedAt, std::optional(swapTime));
    ResumeWhere([ticket](Job& job) { return job.frameTicket != 0 && job.frameTicket <= ticket; });
}

void Loop::ResumeWhere(const std::function<bool(Job&)>& isDue) {
    // The count is taken first, so jobs started during the pass wait for the next one. The
    // reference stays valid when the vector grows, as each job has its own allocation.
    for (size_t i = 0, count = jobs.size(); i < count; ++i) {
        Job& job = *jobs[i];
        if (job.stopped || job.executing)
            continue;
        std::optional<bool> due; // stays empty when the owner has gone or the condition fails
        if (job.owner)
            Guarded([&] { due = isDue(job); });
        if (!due)
            Stop(job);
        else if (*due)
            Resume(job);
    }
}

void Loop::Resume(Job& job) {
    // Cleared before resuming, because the routine may park again at once and take a new ticket.
    job.frameTicket = 0;
    job.executing = true;
    job.resumeAt.resume();
    job.executing = false;

    if (const auto error = job.routine->frame.promise().error)
        Guarded([&] { std::rethrow_exception(error); });
    if (job.stopped || job.routine->frame.done()) {
        job.stopped = true;
        job.routine.reset();
    }
}

void Wait::Park(Job& job, std::coroutine_handle<> routine) {
    Loop& loop = Loop::Get();
    // This may be the handle of a nested routine, so the job goes on at the innermost wait and not
    // in its outermost routine.
    job.resumeAt = routine;
    job.parkedInStep = loop.step;
    job.isOver = std::move(isOver);
    if (!job.isOver) {
        job.frameTicket = ++loop.frameTicket;
        emit loop.FrameWanted();
    }
}

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait WaitForSeconds(double seconds) {
    return Wait([end = Loop::Time() + seconds] { return Loop::HasReached(end); });
}

Wait WaitUntil(std::function<bool()> condition) {
    return Wait(std::move(condition), true);
}

Wait EndOfFrame() {
    return Wait(nullptr);
}
