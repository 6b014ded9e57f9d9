/*
 * Keeps the time the next frame is due and sleeps until then.
 */
#include "engine/platform/FramePacer.h"

#include <chrono>
#include <thread>

namespace Engine {

double FramePacer::WaitBeforeNextFrame(double now) {
    if (m_Interval <= 0) return 0;
    if (m_NextFrameAt <= now) {
        m_NextFrameAt = now + m_Interval;
        return 0;
    }
    const double wait = m_NextFrameAt - now;
    // Counted from the due time, not from now, so oversleeping does not add up: due 1.00, now
    // 0.99, interval 0.02 waits 0.01 and makes 1.02 due.
    m_NextFrameAt += m_Interval;
    return wait;
}

void FramePacer::Wait(double now) {
    const double wait = WaitBeforeNextFrame(now);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

} // namespace Engine
