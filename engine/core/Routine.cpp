/*
 * Moves control between a routine, the routines it awaits and the scheduler. A whole await chain
 * shares one RoutineTask: each suspension records there which coroutine to resume and what it
 * waits for. The handles returned on entering or finishing a child switch coroutines directly,
 * with no frame in between.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

void Routine::WaitAwaiter::await_suspend(Handle h) noexcept {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    RoutineScheduler& scheduler = RoutineScheduler::Current();
    // h may be a nested child, so resuming the task continues the innermost routine, not the root.
    task->current = h;
    task->waitFrame = scheduler.Frame();
    task->waitEndOfFrame = scheduler.EndOfFramePass();
    switch (kind) {
    case 1:
        task->wait = RoutineWait::Seconds;
        task->resumeAt = scheduler.Now() + static_cast<double>(seconds);
        break;
    case 2: task->wait = RoutineWait::NextFrame; break;
    default: task->wait = RoutineWait::EndOfFrame; break;
    }
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    Handle c = Handle::from_address(child.Release().address());
    child = Routine(c); // keep ownership here: the child's frame lives as long as this await
    RoutineTask* task = parent.promise().task;
    c.promise().task = task;
    c.promise().parent = parent;
    if (task) {
        task->current = c;
        task->wait = RoutineWait::Child;
    }
    // Returning the handle starts the child at once; the parent stays suspended until FinalAwaiter
    // hands control back.
    return c;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineTask* running = p.task;
    // After a failure finished is already set, so the awaiting parent is not resumed.
    if (!running || running->finished) return std::noop_coroutine();
    if (p.parent) {
        running->current = p.parent;
        running->wait = RoutineWait::Running;
        return p.parent;
    }
    running->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
    // Set before final_suspend runs, which is how FinalAwaiter tells a failure from a normal end.
    if (task) task->finished = true;
}

bool RoutineHandle::IsRunning() const { return id != 0 && RoutineScheduler::Current().IsRunning(id); }

} // namespace Engine
