/*
 * Turns script actions into raw Input events, one Step per frame. Step advances a game-time clock
 * and passes the current action to Run, which returns false while it needs more frames and keeps
 * its place in m_Phase. On true, Step returns the phase to Idle and takes the next action.
 */
#include "engine/input/InputScriptPlayer.h"

#include <algorithm>

#include "engine/core/FrameSystems.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {

namespace {
constexpr int SCRIPT_FINGER = 0;
// Sums of frame steps drift by a few ulps; a wait of exactly n steps must end on the n-th.
constexpr double TIME_TOLERANCE = 1e-6;
} // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, Hooks hooks)
    : m_Script(std::move(script)), m_Hooks(std::move(hooks)) {}

Vector2 InputScriptPlayer::ToScreen(Vector2 reference) {
    const Vector2 screen = Screen::Size();
    return {reference.x * screen.x / InputScript::REFERENCE_SIZE.x,
            reference.y * screen.y / InputScript::REFERENCE_SIZE.y};
}

void InputScriptPlayer::Step(double deltaSeconds) {
    // The first step leaves the clock at 0, and a negative delta counts as 0, so the clock never
    // runs backwards.
    if (m_Stepped) m_Clock += std::max(deltaSeconds, 0.0);
    m_Stepped = true;
    const auto& actions = m_Script.Actions();
    while (m_Next < actions.size()) {
        const InputScriptAction& action = actions[m_Next];
        if (!Run(action)) return;
        // Run takes Idle as the sign of a new action, so this reset must come before the next one
        // runs.
        m_Phase = Phase::Idle;
        ++m_Next;
        // Every action but a wait is this frame's one: a down, six moves and an up are eight frames of a stroke.
        if (action.kind != InputScriptAction::Kind::Wait) break;
    }
    if (m_Next < actions.size()) return;
    if (!m_FinishedReported) {
        // Step may go on being called after the end; setting the flag before the hook keeps the
        // report to one. An empty script reports in its first step.
        m_FinishedReported = true;
        if (m_Hooks.finished) m_Hooks.finished();
    }
}

bool InputScriptPlayer::Run(const InputScriptAction& action) {
    using Kind = InputScriptAction::Kind;
    const bool starting = m_Phase == Phase::Idle;
    // Taken from the current frame's clock, so time by which one wait overshoots is not credited
    // to the next.
    if (starting) m_ActionStart = m_Clock;
    const double elapsed = m_Clock - m_ActionStart;
    switch (action.kind) {
    // With steps of 1/60 s, a wait of 0.05 ends three steps after the one it began in.
    case Kind::Wait: m_Phase = Phase::Waiting; return elapsed + TIME_TOLERANCE >= action.seconds;
    case Kind::Down:
        m_Pointer = ToScreen(action.from);
        Input::PointerDown(SCRIPT_FINGER, m_Pointer);
        return true;
    case Kind::Move:
        m_Pointer = ToScreen(action.from);
        Input::PointerMove(SCRIPT_FINGER, m_Pointer);
        Input::MouseMove(m_Pointer);
        return true;
    case Kind::Up: Input::PointerUp(SCRIPT_FINGER, m_Pointer); return true;
    case Kind::Tap:
        if (starting) {
            m_Pointer = ToScreen(action.from);
            Input::PointerDown(SCRIPT_FINGER, m_Pointer);
            m_Phase = Phase::TapHeld;
            return false;
        }
        Input::PointerUp(SCRIPT_FINGER, m_Pointer);
        return true;
    case Kind::Drag: {
        if (starting) {
            m_Pointer = ToScreen(action.from);
            Input::PointerDown(SCRIPT_FINGER, m_Pointer);
            m_Phase = Phase::Dragging;
            return false;
        }
        if (m_Phase == Phase::DragArrived) {
            Input::PointerUp(SCRIPT_FINGER, m_Pointer);
            return true;
        }
        // A drag of 0.1 s at 1/60 s a step presses, moves six times (t = 1/6, 2/6, up to 1), then
        // lifts: eight steps. Zero seconds skips the division and arrives on the first move.
        const double t = action.seconds > 0 ? std::min(1.0, (elapsed + TIME_TOLERANCE) / action.seconds) : 1.0;
        const Vector2 point = action.from + (action.to - action.from) * static_cast<float>(t);
        // Arrival uses the end point itself, free of interpolation rounding.
        m_Pointer = ToScreen(t >= 1.0 ? action.to : point);
        Input::PointerMove(SCRIPT_FINGER, m_Pointer);
        if (t >= 1.0) m_Phase = Phase::DragArrived;
        return false;
    }
    case Kind::KeyBack: Input::BackKey(); return true;
    case Kind::Screenshot:
        if (m_Hooks.screenshot)
            m_Hooks.screenshot(action.file);
        else
            Log::Warning("Input script line " + std::to_string(action.line) + ": no screenshot taker for " +
                         action.file);
        return true;
    }
    return true;
}

std::shared_ptr<InputScriptPlayer> InputScriptPlayer::Install(InputScript script, Hooks hooks) {
    auto player = std::make_shared<InputScriptPlayer>(std::move(script), std::move(hooks));
    // The lambda shares ownership, so the player lives on while registered even if the caller
    // drops the returned pointer.
    FrameSystems::Add(FramePhase::AfterInput, SYSTEM_NAME, [player] { player->Step(Time::DeltaTime()); });
    return player;
}

void InputScriptPlayer::Uninstall() { FrameSystems::Remove(SYSTEM_NAME); }

} // namespace Engine
