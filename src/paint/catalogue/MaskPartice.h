#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Paint {

// Which of the paint screen's two mask particle effects plays. Spelt "Partice" as the catalogue names it.
enum class MaskPartice : int32_t {
    Appear = 0,
    Disappear = 1,
};

inline constexpr std::array<Helper::EnumEntry<MaskPartice>, 2> MASK_PARTICE_NAMES{{
    {MaskPartice::Appear, "Appear"},
    {MaskPartice::Disappear, "Disappear"},
}};

constexpr const auto& EnumNameTable(MaskPartice) { return MASK_PARTICE_NAMES; }
constexpr std::string_view ToString(MaskPartice value) { return Helper::EnumName(value); }

} // namespace Mooncap::Paint
