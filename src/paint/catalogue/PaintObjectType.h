#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Paint {

// What the paint screen is painting with. Mask only addresses the mask palette; the screen's current type
// is never Mask or Eraser, the painting component's may be Eraser.
enum class PaintObjectType : int32_t {
    None = -1,
    Mask = 0,
    Color = 1,
    Glitter = 2,
    Stamp = 3,
    Eraser = 4,
};

inline constexpr std::array<Helper::EnumEntry<PaintObjectType>, 6> PAINT_OBJECT_TYPE_NAMES{{
    {PaintObjectType::None, "None"},
    {PaintObjectType::Mask, "Mask"},
    {PaintObjectType::Color, "Color"},
    {PaintObjectType::Glitter, "Glitter"},
    {PaintObjectType::Stamp, "Stamp"},
    {PaintObjectType::Eraser, "Eraser"},
}};

constexpr const auto& EnumNameTable(PaintObjectType) { return PAINT_OBJECT_TYPE_NAMES; }
constexpr std::string_view ToString(PaintObjectType value) { return Helper::EnumName(value); }

} // namespace Mooncap::Paint
