/*
 * Numbers the steps of the guided painting and keeps a table of their names, through which
 * ToString turns a step into text.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Paint {

// The steps of the first painting's tutorial.
enum class PaintTutorialStep : int32_t { None = -1, Step1 = 0, Step2 = 1, Step3 = 2, Step4 = 3, Step5 = 4 };

// The size 6 counts None along with the five steps, so a new step needs both a row here and a
// larger size.
inline constexpr std::array<Helper::EnumEntry<PaintTutorialStep>, 6> PAINT_TUTORIAL_STEP_NAMES{{
    {PaintTutorialStep::None, "None"},
    {PaintTutorialStep::Step1, "Step1"},
    {PaintTutorialStep::Step2, "Step2"},
    {PaintTutorialStep::Step3, "Step3"},
    {PaintTutorialStep::Step4, "Step4"},
    {PaintTutorialStep::Step5, "Step5"},
}};
constexpr const auto& EnumNameTable(PaintTutorialStep) { return PAINT_TUTORIAL_STEP_NAMES; }
constexpr std::string_view ToString(PaintTutorialStep value) { return Helper::EnumName(value); }

} // namespace Mooncap::Paint
