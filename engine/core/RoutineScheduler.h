#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Component;

enum class RoutineWait { Running, Seconds, NextFrame, EndOfFrame, Child };

struct RoutineTask {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle current; // innermost routine of the await chain
    RoutineWait wait = RoutineWait::Running;
    double resumeAt = 0;         // game time, for Seconds
    uint64_t waitFrame = 0;      // frame in which the wait began
    uint64_t waitEndOfFrame = 0; // end-of-frame pass in which the wait began
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

// All running routines, resumed by the frame loop. Resuming allocates nothing.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAllOf(const Component* owner);
    bool IsRunning(uint64_t id) const;
    size_t Count() const { return m_Tasks.size(); }

    // Frame step 1: the frame number and game time that waits begun from now on refer to.
    void BeginFrame(uint64_t frame, double now);
    // Frame step: routines whose NextFrame or WaitForSeconds is over (never in the frame the wait began).
    void ResumeTimed();
    // Frame step: routines waiting for the end of the frame (not those that began waiting during this pass).
    void ResumeEndOfFrame();
    void Clear();

    static RoutineScheduler& Current();
    uint64_t Frame() const { return m_Frame; }
    double Now() const { return m_Now; }
    uint64_t EndOfFramePass() const { return m_EndOfFramePass; }

private:
    void Resume(RoutineTask& task);
    void Destroy(RoutineTask& task);
    void Compact();

    std::vector<std::unique_ptr<RoutineTask>> m_Tasks;
    uint64_t m_NextId = 1;
    uint64_t m_Frame = 0;
    double m_Now = 0;
    uint64_t m_EndOfFramePass = 1;
    int m_Depth = 0; // nested resumes; compaction waits until the outermost one returns
};

} // namespace Engine
