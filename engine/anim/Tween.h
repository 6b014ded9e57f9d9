#pragma once
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

namespace Engine {
class Colored;
class Component;
class GameObject;
class Transform;
} // namespace Engine

namespace Engine::Anim {

struct TweenState;

// A running tween, as returned by the Tween functions. Copies refer to the same tween; an empty handle
// refers to none. Settings made on the handle right after the tween is made apply from its first step.
class TweenHandle {
public:
    TweenHandle() = default;

    // Not yet completed, not killed, and its target still exists.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Stops the tween where it is; its completion callback does not run. With complete = true it jumps to its
    // end and the callback runs (once). Nothing happens to a tween that is no longer active.
    void Kill(bool complete = false);

    TweenHandle& SetEase(Ease ease);
    // Runs once, in the animation step of the frame the tween reaches its end (after the end value is set).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Seconds of game time before it starts; the start value is taken when it starts.
    TweenHandle& SetDelay(float seconds);

private:
    friend class Tween;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}
    std::shared_ptr<TweenState> m_State;
};

// Moves, turns, scales and colours things over game time, advanced in the frame's animation step. Durations
// are seconds (0 or less completes at the first step). A tween starts from the value its target has when it
// starts, and ends exactly on its end value. A tween whose target is destroyed stops without its callback.
//
// Local moves of an object with a RectTransform (a UI element) move its pivot in its parent's rectangle, in
// canvas units (RectTransform::PositionInParent); z stays on the Transform. World moves always move the Transform.
class Tween {
public:
    static TweenHandle MoveWorld(Transform& target, Vector3 position, float duration);
    static TweenHandle MoveLocal(Transform& target, Vector3 position, float duration);
    static TweenHandle MoveLocalX(Transform& target, float x, float duration);
    static TweenHandle MoveLocalY(Transform& target, float y, float duration);
    static TweenHandle ScaleTo(Transform& target, Vector3 scale, float duration);
    // Local z rotation in degrees, the short or the long way as the numbers say (0 to 360 turns once).
    static TweenHandle RotateTo(Transform& target, float degrees, float duration);
    // A UI graphic or a sprite renderer (both are Colored components).
    static TweenHandle ColorTo(Colored& target, Color color, float duration);
    static TweenHandle FadeTo(Colored& target, float alpha, float duration);
    // Any number from `from` to `to`, handed to apply each step; with an owner the tween ends (without
    // callback) when the owner is destroyed.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> apply,
                             Component* owner = nullptr);

    // Kills every tween whose target or owner is a component of the object; returns how many.
    static int KillTweensOf(const GameObject& object, bool complete = false);
    // Kills every tween without callbacks (tests, resets).
    static void KillAll();
    static int ActiveCount();

    // One animation step: advances every tween by the seconds given. Tweens made during the step start in the
    // next one.
    static void Advance(float deltaSeconds);

private:
    static TweenHandle Start(std::shared_ptr<TweenState> state);
};

} // namespace Engine::Anim
