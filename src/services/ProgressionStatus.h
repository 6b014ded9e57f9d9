#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Services {

// Where a progression event stands: something was entered (Start) or done (Complete).
enum class ProgressionStatus : int32_t {
    Start = 0,
    Complete = 1,
};

inline constexpr std::array<Helper::EnumEntry<ProgressionStatus>, 2> PROGRESSION_STATUS_NAMES{{
    {ProgressionStatus::Start, "Start"},
    {ProgressionStatus::Complete, "Complete"},
}};

constexpr const auto& EnumNameTable(ProgressionStatus) { return PROGRESSION_STATUS_NAMES; }
constexpr std::string_view ToString(ProgressionStatus value) { return Helper::EnumName(value); }

} // namespace Mooncap::Services
