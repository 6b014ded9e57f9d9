#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Character {

// The marker on the rig from which a taken-off costume item starts back to its hanger.
enum class CostumeRemovingPlaceType : int32_t {
    None = 0,
    Top = 1,
    Middle = 2,
    Bottom = 3,
    Left = 4,
    Right = 5,
};

inline constexpr std::array<Helper::EnumEntry<CostumeRemovingPlaceType>, 6> COSTUME_REMOVING_PLACE_TYPE_NAMES{{
    {CostumeRemovingPlaceType::None, "None"},
    {CostumeRemovingPlaceType::Top, "Top"},
    {CostumeRemovingPlaceType::Middle, "Middle"},
    {CostumeRemovingPlaceType::Bottom, "Bottom"},
    {CostumeRemovingPlaceType::Left, "Left"},
    {CostumeRemovingPlaceType::Right, "Right"},
}};

constexpr const auto& EnumNameTable(CostumeRemovingPlaceType) { return COSTUME_REMOVING_PLACE_TYPE_NAMES; }
constexpr std::string_view ToString(CostumeRemovingPlaceType value) { return Helper::EnumName(value); }

} // namespace Mooncap::Character
