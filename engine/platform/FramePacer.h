#pragma once

namespace Engine {

// Holds frames to a steady rate where presenting does not wait for the display: after each frame, sleeps
// until the next one is due. A frame that ran late starts the next interval from its end rather than
// rushing to catch up. Times are seconds of one real-time clock.
class FramePacer {
public:
    FramePacer() = default;
    // interval: seconds between frame starts; 0 or less paces nothing.
    explicit FramePacer(double interval) : m_Interval(interval) {}

    bool IsPacing() const { return m_Interval > 0; }
    double Interval() const { return m_Interval; }
    // Seconds to sleep now, at `now`, for the next frame to start on time (0: start at once); moves the
    // schedule on by one frame.
    double WaitBeforeNextFrame(double now);
    // Sleeps WaitBeforeNextFrame(now) seconds.
    void Wait(double now);

private:
    double m_Interval = 0;
    double m_NextFrameAt = 0;
};

} // namespace Engine
