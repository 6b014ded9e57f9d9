/*
 * Gives the glitters fixed numbers and pairs each with its name, so that a glitter can be turned
 * into text.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Paint {

// Key of a glitter: Glitter<n> = n - 1.
enum class GlitterType : int32_t {
    // Follows the same rule as the others, since 0 already belongs to Glitter1; a GlitterData
    // starts with this value.
    None = -1,
    Glitter1 = 0,
    Glitter2 = 1,
    Glitter3 = 2,
    Glitter4 = 3,
    Glitter5 = 4,
    Glitter6 = 5,
    Glitter7 = 6,
    Glitter8 = 7,
    Glitter9 = 8,
    Glitter10 = 9,
};

// None and ten glitters make 11 rows. The size is written out, so an eleventh glitter has to raise
// it to 12.
inline constexpr std::array<Helper::EnumEntry<GlitterType>, 11> GLITTER_TYPE_NAMES{{
    {GlitterType::None, "None"},
    {GlitterType::Glitter1, "Glitter1"},
    {GlitterType::Glitter2, "Glitter2"},
    {GlitterType::Glitter3, "Glitter3"},
    {GlitterType::Glitter4, "Glitter4"},
    {GlitterType::Glitter5, "Glitter5"},
    {GlitterType::Glitter6, "Glitter6"},
    {GlitterType::Glitter7, "Glitter7"},
    {GlitterType::Glitter8, "Glitter8"},
    {GlitterType::Glitter9, "Glitter9"},
    {GlitterType::Glitter10, "Glitter10"},
}};

constexpr const auto& EnumNameTable(GlitterType) { return GLITTER_TYPE_NAMES; }
constexpr std::string_view ToString(GlitterType value) { return Helper::EnumName(value); }

} // namespace Mooncap::Paint
