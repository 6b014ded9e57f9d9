#pragma once

namespace Mooncap::Scenes {

inline constexpr const char* SPLASH_SCENE = "SplashScene";

// Registers every scene of the game with the engine by name: the splash scene, "LoadingScene" and the
// four scenes of SceneName.
void RegisterGameScenes();

void BuildSplashScene();
void BuildLoadingScene();
void BuildMainMenuScene();
void BuildDressUpScene();
void BuildPaintScene();
void BuildParentalScene();

} // namespace Mooncap::Scenes
