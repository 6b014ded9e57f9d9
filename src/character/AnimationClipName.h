/*
 * Lists the character's skeleton animations and pairs each with its name as text, so that data can
 * name a clip and code can look it up in the rig. The cast check walks the table and wants an
 * animation in the cast rig for each entry but None.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Character {

// Skeleton animations: the enumerator's name is the animation's name in the skeleton.
enum class AnimationClipName : int32_t {
    None = 0,
    Boo = 1,
    Bored = 2,
    Frightened_1 = 3,
    Frightened_2 = 4,
    Happy_Jump = 5,
    Hi = 6,
    Idle = 7,
    Idle_Blink = 8,
    Proud = 9,
    Shy = 10,
    Super_Hero = 11,
    Tap = 12,
    Thank_You = 13,
    Wow = 14,
};

// A new enumerator needs a row here and a larger size; a size without its row would leave an entry
// of None with an empty name.
inline constexpr std::array<Helper::EnumEntry<AnimationClipName>, 15> ANIMATION_CLIP_NAME_NAMES{{
    {AnimationClipName::None, "None"},
    {AnimationClipName::Boo, "Boo"},
    {AnimationClipName::Bored, "Bored"},
    {AnimationClipName::Frightened_1, "Frightened_1"},
    {AnimationClipName::Frightened_2, "Frightened_2"},
    {AnimationClipName::Happy_Jump, "Happy_Jump"},
    {AnimationClipName::Hi, "Hi"},
    {AnimationClipName::Idle, "Idle"},
    {AnimationClipName::Idle_Blink, "Idle_Blink"},
    {AnimationClipName::Proud, "Proud"},
    {AnimationClipName::Shy, "Shy"},
    {AnimationClipName::Super_Hero, "Super_Hero"},
    {AnimationClipName::Tap, "Tap"},
    {AnimationClipName::Thank_You, "Thank_You"},
    {AnimationClipName::Wow, "Wow"},
}};

constexpr const auto& EnumNameTable(AnimationClipName) { return ANIMATION_CLIP_NAME_NAMES; }
constexpr std::string_view ToString(AnimationClipName value) { return Helper::EnumName(value); }

} // namespace Mooncap::Character
