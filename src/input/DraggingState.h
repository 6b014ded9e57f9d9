#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Corvane::Inputs {

// Where a dragged object is in its drag; written by the input code just before each drag call.
enum class DraggingState : int32_t {
    None = 0,
    DragStarted = 1,
    Dragging = 2,
};

inline constexpr std::array<Mooncap::Helper::EnumEntry<DraggingState>, 3> DRAGGING_STATE_NAMES{{
    {DraggingState::None, "None"},
    {DraggingState::DragStarted, "DragStarted"},
    {DraggingState::Dragging, "Dragging"},
}};

constexpr const auto& EnumNameTable(DraggingState) { return DRAGGING_STATE_NAMES; }
constexpr std::string_view ToString(DraggingState value) { return Mooncap::Helper::EnumName(value); }

} // namespace Corvane::Inputs
