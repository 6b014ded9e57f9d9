/*
 * Plays at random by queuing taps, drags, holds and back presses in Input, one at a time. Step
 * counts m_Left down; when it runs out, a finger that is down is lifted and a pause follows,
 * otherwise Begin picks the next action. So a press is lifted before another one starts.
 */
#include "engine/input/RandomPlayer.h"

#include <algorithm>

#include "engine/core/FrameSystems.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {

namespace {
constexpr int FINGER = 0;
// Shares of the actions, out of 100: mostly taps, as a small child plays.
constexpr int TAP_SHARE = 60, DRAG_SHARE = 25, HOLD_SHARE = 12; // the rest: the back key
} // namespace

// The seed is read from m_Settings because the parameter has been moved from, so m_Settings must
// be declared before m_Random.
RandomPlayer::RandomPlayer(Settings settings) : m_Settings(std::move(settings)), m_Random(m_Settings.seed) {}

Vector2 RandomPlayer::RandomPoint() {
    // The lower limit of 1 keeps the range valid even for a screen of zero size.
    const Vector2 screen = Screen::Size();
    return {static_cast<float>(Uniform(0, std::max(1.0f, screen.x - 1))),
            static_cast<float>(Uniform(0, std::max(1.0f, screen.y - 1)))};
}

void RandomPlayer::Begin() {
    // The shares add up to ranges: 0 to 59 taps, 60 to 84 drags, 85 to 96 holds, 97 to 99 back.
    const int roll = std::uniform_int_distribution<int>(0, 99)(m_Random);
    if (roll < TAP_SHARE) {
        // A tap: down now, up in a frame or a few.
        m_From = RandomPoint();
        Input::PointerDown(FINGER, m_From);
        m_Down = true;
        m_Phase = Phase::Holding;
        m_Left = Uniform(0.01, 0.15);
        ++m_Counts.taps;
    } else if (roll < TAP_SHARE + DRAG_SHARE) {
        m_From = RandomPoint();
        m_To = RandomPoint();
        Input::PointerDown(FINGER, m_From);
        m_Down = true;
        m_Phase = Phase::Dragging;
        // m_Duration keeps the full length while m_Left runs down; Step needs both to work out the
        // progress.
        m_Duration = m_Left = Uniform(0.2, 1.5);
        ++m_Counts.drags;
    } else if (roll < TAP_SHARE + DRAG_SHARE + HOLD_SHARE) {
        m_From = RandomPoint();
        Input::PointerDown(FINGER, m_From);
        m_Down = true;
        m_Phase = Phase::Holding;
        m_Left = Uniform(0.5, 3.0);
        ++m_Counts.holds;
    } else {
        // With no callback set, back is allowed. When it is refused nothing is counted, but the
        // pause still follows.
        if (!m_Settings.backAllowed || m_Settings.backAllowed()) {
            Input::BackKey();
            ++m_Counts.backs;
        }
        m_Phase = Phase::Pause;
        m_Left = Uniform(0.3, 2.0);
    }
}

void RandomPlayer::Step(double deltaSeconds) {
    m_Left -= std::max(deltaSeconds, 0.0);
    if (m_Phase == Phase::Dragging && m_Down) {
        // With 0.25 s left of 1 s, t is 0.75. The last step can push m_Left below zero; the clamp
        // then puts the move exactly on m_To, where the lift follows in the same step.
        const double t = m_Duration > 0 ? std::clamp(1.0 - m_Left / m_Duration, 0.0, 1.0) : 1.0;
        Input::PointerMove(FINGER, {static_cast<float>(m_From.x + (m_To.x - m_From.x) * t),
                                    static_cast<float>(m_From.y + (m_To.y - m_From.y) * t)});
    }
    if (m_Left > 0) return;
    if (m_Down) {
        Input::PointerUp(FINGER, m_Phase == Phase::Dragging ? m_To : m_From);
        m_Down = false;
        m_Phase = Phase::Pause;
        m_Left = Uniform(0.1, 1.2);
        return;
    }
    Begin();
}

std::shared_ptr<RandomPlayer> RandomPlayer::Install(Settings settings) {
    auto player = std::make_shared<RandomPlayer>(std::move(settings));
    FrameSystems::Add(FramePhase::AfterInput, SYSTEM_NAME, [player] { player->Step(Time::DeltaTime()); });
    return player;
}

void RandomPlayer::Uninstall() { FrameSystems::Remove(SYSTEM_NAME); }

} // namespace Engine
