#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/input/InputScript.h"

namespace Engine {

// Plays an InputScript into Input, one step per frame in the AfterInput phase, in game time. The pointer is
// finger 0 (the mouse); reference points are scaled to the platform's screen size when each action runs.
// What a step queues takes effect at the next frame's input step, so an action shows one frame later.
// One action a frame: down, move, up, key back and screenshot each take the frame they run in, a tap two and a
// drag one per step and one to lift; a wait takes no frame of its own once its time is up, so the action after
// it runs in the frame it ends.
class InputScriptPlayer {
public:
    static constexpr const char* SYSTEM_NAME = "InputScript";

    struct Hooks {
        // "screenshot FILE": asked in the frame the action is reached, to capture that frame once drawn.
        std::function<void(const std::string& file)> screenshot;
        // Once, in the frame the last action is done.
        std::function<void()> finished;
    };

    explicit InputScriptPlayer(InputScript script, Hooks hooks = {});

    // One frame; deltaSeconds is this frame's game time step (not counted in the first step).
    void Step(double deltaSeconds);
    bool Finished() const { return m_Next >= m_Script.Actions().size() && m_Phase == Phase::Idle; }

    // Plays the script from the next frame on, in FrameSystems' AfterInput phase under SYSTEM_NAME
    // (replacing a script played before). The player is returned for inspection.
    static std::shared_ptr<InputScriptPlayer> Install(InputScript script, Hooks hooks = {});
    static void Uninstall();

    // A point of the 1920×1080 reference screen in the current screen's pixels (scene tests touch the same way).
    static Vector2 ToScreen(Vector2 reference);

private:
    enum class Phase { Idle, Waiting, TapHeld, Dragging, DragArrived };

    // False while the current action still needs frames.
    bool Run(const InputScriptAction& action);

    InputScript m_Script;
    Hooks m_Hooks;
    size_t m_Next = 0;
    Phase m_Phase = Phase::Idle;
    double m_Clock = 0;       // game seconds since the first step
    double m_ActionStart = 0; // m_Clock when the current action began
    Vector2 m_Pointer;        // screen pixels of the script's finger
    bool m_Stepped = false;
    bool m_FinishedReported = false;
};

} // namespace Engine
