/*
 * Declares the tutorial's pointing hand and the gestures it can make. A caller picks a
 * HandAnimation, and SetAnimation turns it into a trigger on the animator given at construction.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"
#include "engine/core/Component.h"

namespace Engine::Anim {
class Animator;
}

namespace Mooncap::Tutorial {

enum class HandAnimation : int32_t {
    None = 0,
    Click = 1,
    Up = 2,
    Down = 3,
};
// A new gesture needs an entry here, a larger array size and a case in SetAnimation.
inline constexpr std::array<Helper::EnumEntry<HandAnimation>, 4> HAND_ANIMATION_NAMES{{
    {HandAnimation::None, "None"},
    {HandAnimation::Click, "Click"},
    {HandAnimation::Up, "Up"},
    {HandAnimation::Down, "Down"},
}};
constexpr const auto& EnumNameTable(HandAnimation) { return HAND_ANIMATION_NAMES; }
constexpr std::string_view ToString(HandAnimation value) { return Helper::EnumName(value); }

// The tutorial's pointing hand: gestures through its animator's triggers (data/animators/tutorial_hand.json).
class TutorialHand : public Engine::Component {
public:
    // These must match the trigger names in the animator's data exactly.
    static constexpr const char* HAND_CLICK = "HandClick";
    static constexpr const char* HAND_UP = "HandUp";
    static constexpr const char* HAND_DOWN = "HandDown";

    explicit TutorialHand(Engine::Anim::Animator* handAnimator) : m_HandAnimator(handAnimator) {}
    // Fires the gesture's trigger; None fires nothing.
    void SetAnimation(HandAnimation animation);

private:
    // Not owned; may be null, and then SetAnimation does nothing.
    Engine::Anim::Animator* m_HandAnimator;
};

} // namespace Mooncap::Tutorial
