/*
 * Owns the started routines as tasks and drives them from the frame loop. Start runs a routine up
 * to its first wait; later BeginFrame sets the clock, and ResumeTimed and ResumeEndOfFrame resume
 * the tasks that are due. Destroy releases only the coroutine frames, while Compact removes the
 * emptied tasks once no resume is active.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

namespace Engine {
namespace {
// Float sums of a fixed step land a hair below round values (30 × 1/60 < 0.5); without a tolerance a wait of
// 0.5 s would end one frame late.
constexpr double TIME_TOLERANCE = 1e-6;
} // namespace

RoutineScheduler& RoutineScheduler::Current() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = m_NextId++;
    task->owner = owner;
    task->root = routine.Release();
    task->current = task->root;
    task->root.promise().task = task.get();
    // The task lives on the heap, so this reference survives m_Tasks growing when the routine
    // starts others.
    RoutineTask& ref = *task;
    const uint64_t id = ref.id; // a routine that ends at once is freed by Compact below
    m_Tasks.push_back(std::move(task));
    Resume(ref);
    Compact();
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.running = true;
    task.wait = RoutineWait::Running;
    ++m_Depth;
    task.current.resume();
    --m_Depth;
    task.running = false;
    if (task.finished || task.stopped) Destroy(task);
}

// A routine may stop itself, and its frame cannot be destroyed while it executes. It is then only
// marked here, and Resume calls Destroy again once it has suspended.
void RoutineScheduler::Destroy(RoutineTask& task) {
    task.finished = true;
    if (task.running) {
        task.stopped = true; // freed when it next suspends
        return;
    }
    if (task.root) {
        // Destroying the root frame destroys the awaited children it holds.
        Routine::Handle root = std::exchange(task.root, {});
        root.destroy();
    }
    task.current = {};
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& t : m_Tasks)
        if (t->id == id && t->root) {
            Destroy(*t);
            break;
        }
    Compact();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& t : m_Tasks)
        if (t->owner == owner && t->root) Destroy(*t);
    Compact();
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    for (const auto& t : m_Tasks)
        if (t->id == id) return !t->finished && !t->stopped;
    return false;
}

void RoutineScheduler::BeginFrame(uint64_t frame, double now) {
    m_Frame = frame;
    m_Now = now;
}

void RoutineScheduler::ResumeTimed() {
    // Index loop: a resumed routine may start others and grow m_Tasks. Their waits carry the
    // current frame number, so the check below skips them.
    for (size_t i = 0; i < m_Tasks.size(); ++i) {
        RoutineTask& t = *m_Tasks[i];
        if (t.finished || t.stopped || m_Frame <= t.waitFrame) continue;
        const bool due = t.wait == RoutineWait::NextFrame ||
                         (t.wait == RoutineWait::Seconds && m_Now + TIME_TOLERANCE >= t.resumeAt);
        if (due) Resume(t);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Raised before the loop to tell apart waits begun in this pass: one stamped 1 resumes in pass
    // 2, and if it waits again it is stamped 2 and stays until pass 3.
    ++m_EndOfFramePass;
    for (size_t i = 0; i < m_Tasks.size(); ++i) {
        RoutineTask& t = *m_Tasks[i];
        if (t.finished || t.stopped) continue;
        if (t.wait == RoutineWait::EndOfFrame && t.waitEndOfFrame < m_EndOfFramePass) Resume(t);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (m_Depth > 0) return;
    std::erase_if(m_Tasks, [](const std::unique_ptr<RoutineTask>& t) { return !t->root && !t->running; });
}

void RoutineScheduler::Clear() {
    for (auto& t : m_Tasks) {
        // Clears the mark so that Destroy frees the frame instead of deferring.
        t->running = false;
        Destroy(*t);
    }
    m_Tasks.clear();
    // m_NextId goes on counting, so an old handle does not match a later routine.
    m_Frame = 0;
    m_Now = 0;
}

} // namespace Engine
