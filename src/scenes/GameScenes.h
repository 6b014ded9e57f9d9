#pragma once
#include <string>
#include <vector>

namespace Mooncap::Scenes {

inline constexpr const char* SPLASH_SCENE = "SplashScene";

// Registers every scene of the game with the engine by name: the splash scene, "LoadingScene" and the
// four scenes of SceneName.
void RegisterGameScenes();
// The names RegisterGameScenes registers, in that order: the game's scenes, then the development ones.
const std::vector<std::string>& GameSceneNames();

void BuildSplashScene();
void BuildLoadingScene();
void BuildMainMenuScene();
// Starts decoding the main menu's pictures on the engine's loader thread: its background, the pictures and the
// rigs' pictures its layout names, the popup's and buttons' art, and the cast's full-body rigs. The loading
// scene calls it, so the main menu opens without decoding on the main thread.
void PreloadMainMenuArt();
void BuildDressUpScene();
// Start decoding the activity's pictures on the loader thread when the child picks it on the home screen (set as
// the scenes' preloads by RegisterGameScenes): the layout's pictures and rigs, the costume items' pictures, and
// for painting the heads' rig. The cast's full-body rig is still loaded from the home screen, so it is left out.
void PreloadDressUpArt();
void BuildPaintScene();
void PreloadPaintArt();
void BuildParentalScene();

} // namespace Mooncap::Scenes
