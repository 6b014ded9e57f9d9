#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Character {

// How a situation's clip list is played: one after another and over again, one drawn at random,
// or the one clip the caller names.
enum class AnimationType : int32_t {
    PlaySequentially = 0,
    PlayRandomly = 1,
    PlayByName = 2,
};

inline constexpr std::array<Helper::EnumEntry<AnimationType>, 3> ANIMATION_TYPE_NAMES{{
    {AnimationType::PlaySequentially, "PlaySequentially"},
    {AnimationType::PlayRandomly, "PlayRandomly"},
    {AnimationType::PlayByName, "PlayByName"},
}};

constexpr const auto& EnumNameTable(AnimationType) { return ANIMATION_TYPE_NAMES; }
constexpr std::string_view ToString(AnimationType value) { return Helper::EnumName(value); }

} // namespace Mooncap::Character
