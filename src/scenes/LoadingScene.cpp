#include "character/CastCatalogues.h"
#include "character/CharacterData.h"
#include "core/LoadingScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "parents/ParentalHUDManager.h"
#include "scenes/GameScenes.h"
#include "services/AdvertisementManager.h"
#include "uikit/UiKit.h"

namespace Mooncap::Scenes {

namespace {
constexpr float BAR_HEIGHT = 54;
constexpr float BAR_Y = -260;
// The bar's round ends sit outside its rectangle, so the rectangle can grow from 0 to the full width and
// the bar still looks like a pill at every width (a dot at 0).
constexpr float CAP_WIDTH = BAR_HEIGHT / 2;
// Frame art around the bar and its caps: 10 units of trough, 6 of outline.
constexpr float FRAME_WIDTH = LoadGame::LoadingScreen::MAX_LOADING_WIDTH + 2 * CAP_WIDTH + 2 * 16;
constexpr float FRAME_HEIGHT = BAR_HEIGHT + 2 * 16;
constexpr const char* LOADING_RIDER = "art/home/pumpkin.png"; // 132x124

void MakeCap(Engine::GameObject* bar, const char* name, const char* art, float side) {
    Engine::UI::Image* cap = MakeArtPanel(bar, name, art, {0, 0}, {CAP_WIDTH, BAR_HEIGHT}, PUMPKIN_ORANGE);
    auto* rect = cap->gameObject().GetComponent<Engine::UI::RectTransform>();
    rect->SetAnchors({side, 0.5f}, {side, 0.5f});
    rect->SetPivot({1 - side, 0.5f}); // just outside the bar's edge
}
} // namespace

void BuildLoadingScene() {
    using LoadGame::LoadingScreen;
    MakeCamera(DEEP_PURPLE);
    Engine::GameObject* canvas = MakeCanvas("LoadingCanvas", 0);
    MakeFullScreenArt(canvas, "Background", Art::LOADING_BACKGROUND, DEEP_PURPLE);
    // The title and a pumpkin rolling at the bar's end move all the time (data/animators/loading_screen.json), so the
    // screen never looks stuck while the bar is short.
    Engine::GameObject* title =
        &MakePanel(canvas, "TitleGroup", {0, -130}, {1100, 120}, Engine::Color(1, 1, 1, 0))->gameObject();
    MakeLabel(title, "TitleShadow", "Getting dressed up...", {4, -6}, 84, OUTLINE_PLUM);
    MakeLabel(title, "Title", "Getting dressed up...", {0, 0}, 84, MOON_CREAM);
    MakeArtPanel(canvas, "BarFrame", Art::LOADING_BAR_FRAME, {0, BAR_Y}, {FRAME_WIDTH, FRAME_HEIGHT}, NIGHT_BLUE);
    // The bar grows to the right from the frame's left edge: pivot on its left side.
    Engine::UI::Image* bar =
        MakeArtPanel(canvas, "LoadingBar", Art::LOADING_BAR_FILL, {-LoadingScreen::MAX_LOADING_WIDTH / 2, BAR_Y},
                     {0, BAR_HEIGHT}, PUMPKIN_ORANGE);
    bar->gameObject().GetComponent<Engine::UI::RectTransform>()->SetPivot({0, 0.5f});
    MakeCap(&bar->gameObject(), "LeftCap", Art::LOADING_BAR_CAP_LEFT, 0);
    MakeCap(&bar->gameObject(), "RightCap", Art::LOADING_BAR_CAP_RIGHT, 1);
    if (Engine::Transform* rightCap = bar->gameObject().transform().Find("RightCap"))
        MakeArtPanel(&rightCap->gameObject(), "Rider", LOADING_RIDER, {0, 0}, {92, 86}, PUMPKIN_ORANGE)
            ->SetRaycastTarget(false);
    canvas->AddComponent<Engine::Anim::Animator>()->LoadController(
        Engine::AssetFolder::Resolve("data/animators/loading_screen.json"));
    LoadingScreen::Steps steps;
    // The run's catalogues (their pictures were decoded during the splash), then the saved looks in them.
    steps.loadCatalogues = [] { Character::SharedCastCatalogues(); };
    steps.loadSaved = [] {
        const std::shared_ptr<Character::CharacterData> characters = Character::SharedCastCatalogues().characters;
        if (!characters) {
            Engine::Log::Error("LoadingScreen: no character catalogue, saved costumes and faces are not loaded");
            return;
        }
        characters->LoadAllCostumeData();
        characters->LoadAllPaintedData();
        ParentSection::ParentalHUDManager::InitPlayPrefs();
    };
    steps.switchAdvertisingOff = [] { Services::AdvertisementManager::SetAdvertisementEnabled(false); };
    // Decoded on the loader thread while the bar runs: the main menu then opens without a long frame.
    steps.prepareNextScene.push_back(PreloadMainMenuArt);
    Engine::GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>(bar, std::move(steps));
}

} // namespace Mooncap::Scenes
