#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Character {

// Expressions of the paint screen's head. The animator's trigger names are the head's own
// constants; note `Thinkging` plays the trigger "Thinking".
enum class CharacterAnimation : int32_t {
    None = -1,
    Idle = 0,
    EyeBlink = 1,
    Thinkging = 2,
    SilentLaugh = 3,
    Excited = 4,
};

inline constexpr std::array<Helper::EnumEntry<CharacterAnimation>, 6> CHARACTER_ANIMATION_NAMES{{
    {CharacterAnimation::None, "None"},
    {CharacterAnimation::Idle, "Idle"},
    {CharacterAnimation::EyeBlink, "EyeBlink"},
    {CharacterAnimation::Thinkging, "Thinkging"},
    {CharacterAnimation::SilentLaugh, "SilentLaugh"},
    {CharacterAnimation::Excited, "Excited"},
}};

constexpr const auto& EnumNameTable(CharacterAnimation) { return CHARACTER_ANIMATION_NAMES; }
constexpr std::string_view ToString(CharacterAnimation value) { return Helper::EnumName(value); }

} // namespace Mooncap::Character
