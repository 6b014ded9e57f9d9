#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/core/Routine.h"

namespace Engine {
class Component;
}
namespace Engine::Skeleton {
class SkeletonAnimation;
}

namespace Mooncap::Home {

// Kind of a home-screen decoration; selects its tap sounds.
enum class DecoreElement : int32_t {
    None = 0,
    Skull = 1,
    Ghost = 2,
    Pumpkin = 3,
    Stage = 4,
};

// What a tap on a decoration does.
enum class ActionOnClick : int32_t {
    None = -1,
    PlaySameAnimationOnClick = 0,
    PlayAnyRandomAnimation = 1,
    PlaySameAnimationForSomeTime = 2,
};

inline constexpr std::array<Helper::EnumEntry<DecoreElement>, 5> DECORE_ELEMENT_NAMES{{
    {DecoreElement::None, "None"},
    {DecoreElement::Skull, "Skull"},
    {DecoreElement::Ghost, "Ghost"},
    {DecoreElement::Pumpkin, "Pumpkin"},
    {DecoreElement::Stage, "Stage"},
}};
constexpr const auto& EnumNameTable(DecoreElement) { return DECORE_ELEMENT_NAMES; }
constexpr std::string_view ToString(DecoreElement value) { return Helper::EnumName(value); }

inline constexpr std::array<Helper::EnumEntry<ActionOnClick>, 4> ACTION_ON_CLICK_NAMES{{
    {ActionOnClick::None, "None"},
    {ActionOnClick::PlaySameAnimationOnClick, "PlaySameAnimationOnClick"},
    {ActionOnClick::PlayAnyRandomAnimation, "PlayAnyRandomAnimation"},
    {ActionOnClick::PlaySameAnimationForSomeTime, "PlaySameAnimationForSomeTime"},
}};
constexpr const auto& EnumNameTable(ActionOnClick) { return ACTION_ON_CLICK_NAMES; }
constexpr std::string_view ToString(ActionOnClick value) { return Helper::EnumName(value); }

// The settings and animation steps of one decoration (values from the home screen's layout file). Every
// animation plays on track 0 of SkeletonAnimation, replacing what plays there; a name the rig lacks plays
// nothing (the runtime logs it).
class DecorItemData {
public:
    static constexpr const char* PUMPKIN_DOUBLE_JUMP_ANIMATION = "Click2";
    static constexpr const char* PUMPKIN_LONG_JUMP_ANIMATION = "Click1";

    DecoreElement ElementType = DecoreElement::None;
    Engine::Skeleton::SkeletonAnimation* SkeletonAnimation = nullptr;
    std::vector<std::string> ClickAnimations; // the first is the one of the single-animation actions
    Home::ActionOnClick ActionOnClick = Home::ActionOnClick::None;
    float TimeForClickAnimation = 0; // seconds the looping click animation runs (PlaySameAnimationForSomeTime)
    std::string IdleAnimation;
    std::string DanceAnimation;

    bool ConsistClickAnimation(const std::string& name) const;
    // ClickAnimations[0], then the kind's sound: "GhostSFX" for a ghost, "SkullSFX" for a skull.
    void PlayClickAnimation(bool loop);
    // One click animation at random, once; a pumpkin sounds "Click2" and "Click1" with its two jump sounds.
    void PlayRandomClickAnimation();
    void PlayIdleAnimation();
    bool IsIdle(const std::string& name) const { return name == IdleAnimation; }
    // Starts PlayAnimationForSomeTime on the owner.
    void PlayClickAnimationForSomeTime(Engine::Component& owner);
    void PlayDanceAnimation();
    // Waits a random 0..1 s, then dances once.
    Engine::Routine StartDanceAnimation();
    // The looping click animation for TimeForClickAnimation seconds, then the idle.
    Engine::Routine PlayAnimationForSomeTime();

private:
    void Play(const std::string& name, bool loop);
};

} // namespace Mooncap::Home
