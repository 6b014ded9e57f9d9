/*
 * Identifies a face-paint stamp by number, with None (-1) standing for no stamp, and gives each
 * value a printable name. A new stamp needs an enumerator, a table row and a larger array size,
 * since an eighth row does not compile in seven places.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Paint {

// Key of a stamp.
enum class StampType : int32_t {
    None = -1,
    Candy = 0,
    Ghost = 1,
    Moon = 2,
    Pumpkin = 3,
    Skull = 4,
    Star = 5,
};

inline constexpr std::array<Helper::EnumEntry<StampType>, 7> STAMP_TYPE_NAMES{{
    {StampType::None, "None"},
    {StampType::Candy, "Candy"},
    {StampType::Ghost, "Ghost"},
    {StampType::Moon, "Moon"},
    {StampType::Pumpkin, "Pumpkin"},
    {StampType::Skull, "Skull"},
    {StampType::Star, "Star"},
}};

constexpr const auto& EnumNameTable(StampType) { return STAMP_TYPE_NAMES; }
constexpr std::string_view ToString(StampType value) { return Helper::EnumName(value); }

} // namespace Mooncap::Paint
