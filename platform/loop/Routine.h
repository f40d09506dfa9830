/*
 * Provides coroutines that can await one another within a single job. Awaiting a routine hands it
 * the caller's job and handle and jumps into it; when it ends, its final suspend jumps back to the
 * caller, where await_resume gives the result or rethrows the error. The RoutineOf object owns the
 * coroutine frame and destroys it, so it has to outlive the run.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

struct Job;

namespace RoutineDetail {

struct PromiseBase {
    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(auto self) noexcept { return self.promise().caller; }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the promise alive, so that the error and the result can
    // still be read from it.
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Job* job = nullptr;
    // A routine started by the loop has no caller; the no-op handle then returns control to
    // whoever resumed it.
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <typename T>
struct Result {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

} // namespace RoutineDetail

/// A timed sequence. It does nothing until it is started (`Component::StartRoutine`) or awaited by another
/// routine. It outlives the call that makes it: take parameters by value, and use no capturing lambda as one.
template <typename T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : RoutineDetail::PromiseBase, RoutineDetail::Result<T> {
        RoutineOf get_return_object() { return RoutineOf(Frame::from_promise(*this)); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    RoutineOf(RoutineOf&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~RoutineOf() {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(auto caller) {
        // With the job passed down, a wait at any depth parks the job that the loop knows.
        frame.promise().job = caller.promise().job;
        frame.promise().caller = caller;
        return frame;
    }
    T await_resume() {
        if (frame.promise().error)
            std::rethrow_exception(frame.promise().error);
        return frame.promise().Take();
    }

private:
    friend class Loop;
    explicit RoutineOf(Frame frame) : frame(frame) {}

    Frame frame;
};

using Routine = RoutineOf<void>;
