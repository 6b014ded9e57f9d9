#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Paint {

// Positions in the paint screen's list of paint surfaces; only Face is ever filled.
enum class PaintManagerIndex : int32_t {
    Face = 0,
    Nose = 1,
};

inline constexpr std::array<Helper::EnumEntry<PaintManagerIndex>, 2> PAINT_MANAGER_INDEX_NAMES{{
    {PaintManagerIndex::Face, "Face"},
    {PaintManagerIndex::Nose, "Nose"},
}};

constexpr const auto& EnumNameTable(PaintManagerIndex) { return PAINT_MANAGER_INDEX_NAMES; }
constexpr std::string_view ToString(PaintManagerIndex value) { return Helper::EnumName(value); }

} // namespace Mooncap::Paint
