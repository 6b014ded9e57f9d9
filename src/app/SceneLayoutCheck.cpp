#include "app/SceneLayoutCheck.h"

#include <string>
#include <string_view>

#include "character/CastCatalogues.h"
#include "core/GameDataContainer.h"
#include "core/SceneName.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/TextureCache.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "parents/ParentalHUDManager.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"

namespace Mooncap::App {
namespace {
using Helper::AssetProblem;
using Helper::SceneName;

constexpr std::string_view LAYOUT_PREFIX = "Layout ";
// Beyond these many lines of one scene (a layout of "{}" misses every field) the rest are counted.
constexpr size_t MOST_LINES_PER_SCENE = 12;

// "Layout data/scenes/paint.json:4:2: Face.Position: expected ..." as {file, what}.
AssetProblem FromLine(std::string_view line) {
    line.remove_prefix(LAYOUT_PREFIX.size());
    const size_t end = line.find_first_of(": ");
    const std::string file(line.substr(0, end));
    std::string_view what = end == std::string_view::npos ? line : line.substr(end + 1);
    while (what.starts_with(' ')) what.remove_prefix(1);
    return {file, "scene layout", std::string(what)};
}

// The world as the game leaves it between scenes, and the picked character, put back when the check ends.
struct CheckWorld {
    CheckWorld() : picked(Utilities::GameDataContainer::CharacterType) {}
    ~CheckWorld() {
        Engine::World::Current().Reset();
        Engine::TextureCache::Shutdown(); // pictures the scenes asked to decode ahead are dropped
        Utilities::GameDataContainer::CharacterType = picked;
    }
    Character::CharacterType picked;
};
} // namespace

std::vector<AssetProblem> CheckSceneLayouts() {
    std::vector<AssetProblem> problems;
    // A small picture: only what the builders read matters, not what is drawn.
    Engine::HeadlessPlatform platform(480, 270);
    Engine::ApplicationSettings settings;
    settings.fixedStep = true;
    Engine::Application app(platform, settings);
    const CheckWorld restore;
    {
        const Engine::LogCapture quiet; // the start-up's own lines are not the layouts'
        Scenes::RegisterGameScenes();
        Scenes::CreatePersistentObjects();
        ParentSection::ParentalHUDManager::InitPlayPrefs();
        Utilities::GameDataContainer::Init();
        Utilities::GameDataContainer::CharacterType = Character::CharacterType::Pipkin;
        Character::CastCatalogues& cast = Character::SharedCastCatalogues();
        if (cast.characters) cast.characters->LoadAllCostumeData();
        app.RunFrame();
    }
    for (const SceneName scene :
         {SceneName::MainMenuScene, SceneName::DressUpScene, SceneName::PaintScene, SceneName::ParentalScene}) {
        const std::string name(ToString(scene));
        Engine::LogCapture capture;
        Engine::SceneManager::LoadSceneAsync(name);
        for (int frame = 0; frame < 10 && Engine::SceneManager::ActiveSceneName() != name; ++frame) app.RunFrame();
        app.RunFrame(); // the Start of the scene's objects
        size_t lines = 0;
        for (const Engine::LogCapture::Line& line : capture.Lines()) {
            if (line.level == Engine::LogLevel::Info || !line.text.starts_with(LAYOUT_PREFIX)) continue;
            if (++lines <= MOST_LINES_PER_SCENE) problems.push_back(FromLine(line.text));
        }
        if (lines > MOST_LINES_PER_SCENE)
            problems.push_back(
                {"data/scenes", "scene layout",
                 std::to_string(lines - MOST_LINES_PER_SCENE) + " more warnings while building " + name});
        if (Engine::SceneManager::ActiveSceneName() != name)
            problems.push_back({"data/scenes", "scene layout", "the scene " + name + " did not open"});
    }
    return problems;
}

} // namespace Mooncap::App
