#pragma once
// Routines: work spread over frames, written as C++20 coroutines.
//
//   Routine Fade() { co_await Seconds(0.2f); co_await NextFrame(); co_await EndOfFrame(); }
//   RoutineHandle h = StartRoutine(this, Fade());
//
// A routine runs at once up to its first wait, then resumes in the frame loop: game-time and
// next-frame waits after the scheduled calls, end-of-frame waits after rendering. Awaiting another
// Routine runs it as a child and resumes when it ends. Routines end with their owner.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class RoutineRunner;

enum class WaitKind { Ready, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Child };

struct RoutineWait {
    WaitKind kind = WaitKind::Ready;
    double until = 0.0;
    std::uint64_t frame = 0;
    std::uint64_t child = 0;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;
        const void* owner = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over; the Routine is empty afterwards.
    Handle Release() { return std::exchange(handle_, {}); }

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// The waits. Each one records itself in the waiting routine's promise.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) noexcept { routine.promise().wait = wait; }
    void await_resume() const noexcept {}
};

// Game time: stops while the time scale is 0.
WaitAwaiter Seconds(float seconds);
// Unscaled time: runs on through a pause.
WaitAwaiter SecondsRealtime(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
