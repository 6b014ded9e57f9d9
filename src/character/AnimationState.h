/*
 * Lists the situations that choose a clip list for the dress-up character, with a name table for
 * turning them into text and back. The cast check expects one animation record per character for
 * each of them except None.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Character {

// A situation the dress-up character can be in; each has its own list of clips.
enum class AnimationState : int32_t {
    None = 0,
    Default = 1,
    UpperBodyTap = 2,
    LowerBodyTap = 3,
    DropSuperHeroCostume = 4,
    Inactive = 5,
    DropAnyCostume = 6,
    Tutorial = 7,
};

inline constexpr std::array<Helper::EnumEntry<AnimationState>, 8> ANIMATION_STATE_NAMES{{
    {AnimationState::None, "None"},
    {AnimationState::Default, "Default"},
    {AnimationState::UpperBodyTap, "UpperBodyTap"},
    {AnimationState::LowerBodyTap, "LowerBodyTap"},
    {AnimationState::DropSuperHeroCostume, "DropSuperHeroCostume"},
    {AnimationState::Inactive, "Inactive"},
    {AnimationState::DropAnyCostume, "DropAnyCostume"},
    {AnimationState::Tutorial, "Tutorial"},
}};

// The argument's value is ignored; its type alone picks this table among the overloads.
constexpr const auto& EnumNameTable(AnimationState) { return ANIMATION_STATE_NAMES; }
constexpr std::string_view ToString(AnimationState value) { return Helper::EnumName(value); }

} // namespace Mooncap::Character
