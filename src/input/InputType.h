#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

// What the current touch of the drag-and-tap input is; None between touches.
enum class InputType : int32_t {
    None = 0,
    TappedElement = 1,
    DraggingElement = 2,
};

inline constexpr std::array<Mooncap::Helper::EnumEntry<InputType>, 3> INPUT_TYPE_NAMES{{
    {InputType::None, "None"},
    {InputType::TappedElement, "TappedElement"},
    {InputType::DraggingElement, "DraggingElement"},
}};

constexpr const auto& EnumNameTable(InputType) { return INPUT_TYPE_NAMES; }
constexpr std::string_view ToString(InputType value) { return Mooncap::Helper::EnumName(value); }
