#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Paint {

// State of one painting touch: Start when it first paints inside the face, End at its release.
enum class PaintState : int32_t {
    None = 0,
    Start = 1,
    End = 2,
};

inline constexpr std::array<Helper::EnumEntry<PaintState>, 3> PAINT_STATE_NAMES{{
    {PaintState::None, "None"},
    {PaintState::Start, "Start"},
    {PaintState::End, "End"},
}};

constexpr const auto& EnumNameTable(PaintState) { return PAINT_STATE_NAMES; }
constexpr std::string_view ToString(PaintState value) { return Helper::EnumName(value); }

} // namespace Mooncap::Paint
