/*
 * Gives the paint colours fixed numbers and pairs each with its name, so that a colour can be
 * turned into text.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Paint {

// Key of a paint colour.
enum class ColorName : int32_t {
    // Lies outside the range 0 to 9 of the real colours; a ColorData holds it until its key is
    // set.
    None = -1,
    ColorWhite = 0,
    ColorRed = 1,
    ColorYellow = 2,
    ColorGreen = 3,
    ColorDarkBlue = 4,
    ColorLightBlue = 5,
    ColorBlack = 6,
    ColorPink = 7,
    ColorPurple = 8,
    ColorBrown = 9,
};

// Eleven rows: None and the ten colours. The catalogue file writes its keys by name, so changing a
// text here also means changing the file.
inline constexpr std::array<Helper::EnumEntry<ColorName>, 11> COLOR_NAME_NAMES{{
    {ColorName::None, "None"},
    {ColorName::ColorWhite, "ColorWhite"},
    {ColorName::ColorRed, "ColorRed"},
    {ColorName::ColorYellow, "ColorYellow"},
    {ColorName::ColorGreen, "ColorGreen"},
    {ColorName::ColorDarkBlue, "ColorDarkBlue"},
    {ColorName::ColorLightBlue, "ColorLightBlue"},
    {ColorName::ColorBlack, "ColorBlack"},
    {ColorName::ColorPink, "ColorPink"},
    {ColorName::ColorPurple, "ColorPurple"},
    {ColorName::ColorBrown, "ColorBrown"},
}};

constexpr const auto& EnumNameTable(ColorName) { return COLOR_NAME_NAMES; }
constexpr std::string_view ToString(ColorName value) { return Helper::EnumName(value); }

} // namespace Mooncap::Paint
