/*
 * Ties scene names to the functions that build them. One table feeds both the engine's
 * registrations and the public list of names, so the two hold the same entries in the same order.
 * Registration also hooks up the art that is decoded ahead or kept for single scenes.
 */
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

namespace {
struct SceneEntry {
    std::string name;
    Engine::SceneManager::Builder build;
};

// Filled on the first call and then shared: both public functions loop over this one static, so a
// scene added here is registered and listed without further edits.
const std::vector<SceneEntry>& SceneTable() {
    using Helper::SceneName;
    auto name = [](SceneName scene) { return std::string(ToString(scene)); };
    static const std::vector<SceneEntry> table = {
        {SPLASH_SCENE, BuildSplashScene},
        {Splash::SplashScreen::LOADING_SCENE, BuildLoadingScene},
        {name(SceneName::MainMenuScene), BuildMainMenuScene},
        {name(SceneName::DressUpScene), BuildDressUpScene},
        {name(SceneName::PaintScene), BuildPaintScene},
        {name(SceneName::ParentalScene), BuildParentalScene},
        // Development scenes, opened only with --scene.
        {"Sandbox", BuildSandboxScene},
        {"RigViewer", BuildRigViewerScene},
        {"PaintSandbox", BuildPaintSandboxScene},
        {"StudioSandbox", BuildStudioSandboxScene},
    };
    return table;
}
} // namespace

void RegisterGameScenes() {
    for (const SceneEntry& entry : SceneTable()) Engine::SceneManager::Register(entry.name, entry.build);
    // Preloads and keeps are keyed by SceneName, not by the table's strings, so a new row gets
    // neither until a line is added here.
    Managers::SetScenePreload(Helper::SceneName::DressUpScene, PreloadDressUpArt);
    Managers::SetScenePreload(Helper::SceneName::PaintScene, PreloadPaintArt);
    Managers::SetScenePreload(Helper::SceneName::ParentalScene, PreloadParentalArt);
    Managers::SetSceneKeep(Helper::SceneName::MainMenuScene, KeepMainMenuArt);
}

const std::vector<std::string>& GameSceneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const SceneEntry& entry : SceneTable()) list.push_back(entry.name);
        return list;
    }();
    return names;
}

} // namespace Mooncap::Scenes
