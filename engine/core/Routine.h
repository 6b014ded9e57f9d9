#pragma once
#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

// Waits a routine can co_await. Game time, so headless runs with a fixed step are deterministic.
struct WaitForSeconds {
    float seconds;
};
struct NextFrame {};  // resume in the routine step of the next frame
struct EndOfFrame {}; // resume after rendering, at the end of this frame

struct RoutineTask;

// A timed routine on a C++20 coroutine: `Routine Blink() { co_await WaitForSeconds{0.5f}; ... }`.
// Created suspended; Component::StartRoutine runs it. `co_await Other()` runs Other to its end, then goes on.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(m_Handle); }
    Handle Release() { return std::exchange(m_Handle, {}); }

    struct ChildAwaiter;
    struct WaitAwaiter;

private:
    Handle m_Handle;
};

struct Routine::WaitAwaiter {
    int kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.Valid(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    Handle parent; // the routine awaiting this one, if any

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    // A failure inside a routine is logged and ends the whole routine (with the routines awaiting it).
    void unhandled_exception();

    WaitAwaiter await_transform(WaitForSeconds w) { return {1, w.seconds}; }
    WaitAwaiter await_transform(NextFrame) { return {2, 0}; }
    WaitAwaiter await_transform(EndOfFrame) { return {3, 0}; }
    ChildAwaiter await_transform(Routine&& child) { return {std::move(child)}; }
};

// Names a started routine. Empty when nothing was started or after StopRoutine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool IsRunning() const;
};

} // namespace Engine
