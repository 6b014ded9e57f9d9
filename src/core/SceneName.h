#pragma once
#include <array>
#include <cstdint>

#include "core/EnumNames.h"

namespace Mooncap::Helper {

// The scenes the loader can open; the engine's scene name is the enumerator's name.
enum class SceneName : int32_t {
    None = -1,
    MainMenuScene = 0,
    PaintScene = 1,
    ParentalScene = 2,
    DressUpScene = 3,
};

inline constexpr std::array<EnumEntry<SceneName>, 5> SCENE_NAME_NAMES{{
    {SceneName::None, "None"},
    {SceneName::MainMenuScene, "MainMenuScene"},
    {SceneName::PaintScene, "PaintScene"},
    {SceneName::ParentalScene, "ParentalScene"},
    {SceneName::DressUpScene, "DressUpScene"},
}};

constexpr const auto& EnumNameTable(SceneName) { return SCENE_NAME_NAMES; }
constexpr std::string_view ToString(SceneName value) { return EnumName(value); }

} // namespace Mooncap::Helper
