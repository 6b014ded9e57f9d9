#include "scenes/GameScenes.h"

#include <string>

#include "core/SceneName.h"
#include "core/ScenePreloads.h"
#include "core/SplashScreen.h"
#include "engine/core/SceneManager.h"
#include "scenes/dev/PaintSandboxScene.h"
#include "scenes/dev/RigViewerScene.h"
#include "scenes/dev/SandboxScene.h"
#include "scenes/dev/StudioSandboxScene.h"

namespace Mooncap::Scenes {

void RegisterGameScenes() {
    using Helper::SceneName;
    auto name = [](SceneName scene) { return std::string(ToString(scene)); };
    Engine::SceneManager::Register(SPLASH_SCENE, BuildSplashScene);
    Engine::SceneManager::Register(Splash::SplashScreen::LOADING_SCENE, BuildLoadingScene);
    Engine::SceneManager::Register(name(SceneName::MainMenuScene), BuildMainMenuScene);
    Engine::SceneManager::Register(name(SceneName::DressUpScene), BuildDressUpScene);
    Engine::SceneManager::Register(name(SceneName::PaintScene), BuildPaintScene);
    Managers::SetScenePreload(SceneName::DressUpScene, PreloadDressUpArt);
    Managers::SetScenePreload(SceneName::PaintScene, PreloadPaintArt);
    Managers::SetScenePreload(SceneName::ParentalScene, PreloadParentalArt);
    Managers::SetSceneKeep(SceneName::MainMenuScene, KeepMainMenuArt);
    Engine::SceneManager::Register(name(SceneName::ParentalScene), BuildParentalScene);
    // Development scenes, opened only with --scene.
    Engine::SceneManager::Register("Sandbox", BuildSandboxScene);
    Engine::SceneManager::Register("RigViewer", BuildRigViewerScene);
    Engine::SceneManager::Register("PaintSandbox", BuildPaintSandboxScene);
    Engine::SceneManager::Register("StudioSandbox", BuildStudioSandboxScene);
}

} // namespace Mooncap::Scenes
