#pragma once
#include <cstdint>

namespace Engine {

// Game time. Headless runs advance by a fixed step (default 1/60 s); windowed runs by real time, clamped so a
// stall (a debugger, a dragged window) does not jump animations.
class Time {
public:
    static constexpr float DEFAULT_FIXED_STEP = 1.0f / 60.0f;
    static constexpr float MAX_DELTA = 0.1f;

    static float DeltaTime() { return s_DeltaTime; }
    // Sum of all deltas since start, in seconds.
    static double TimeSinceStart() { return s_Time; }
    // Number of the frame being run; 0 before the first frame.
    static uint64_t FrameCount() { return s_Frame; }

    // Called by the frame loop at the start of each frame.
    static void BeginFrame(float deltaTime);
    static void Reset();

private:
    static inline float s_DeltaTime = 0;
    static inline double s_Time = 0;
    static inline uint64_t s_Frame = 0;
};

} // namespace Engine
