/*
 * Names the home screen's activities and gives each a text form through the shared enum helper.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Home {

// The activity a home-screen menu item opens.
enum class SceneType : int32_t {
    Paint = 0,
    DressUp = 1,
};

// The size is written out, so a new activity needs a larger count besides its row.
inline constexpr std::array<Helper::EnumEntry<SceneType>, 2> SCENE_TYPE_NAMES{{
    {SceneType::Paint, "Paint"},
    {SceneType::DressUp, "DressUp"},
}};
constexpr const auto& EnumNameTable(SceneType) { return SCENE_TYPE_NAMES; }
constexpr std::string_view ToString(SceneType value) { return Helper::EnumName(value); }

} // namespace Mooncap::Home
