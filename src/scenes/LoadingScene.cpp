#include "core/LoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneKit.h"

namespace Mooncap::Scenes {

namespace {
constexpr float BAR_HEIGHT = 54;
constexpr float BAR_FRAME_MARGIN = 10;
constexpr float BAR_Y = -260;
} // namespace

void BuildLoadingScene() {
    using LoadGame::LoadingScreen;
    MakeCamera(DEEP_PURPLE);
    Engine::GameObject* canvas = MakeCanvas("LoadingCanvas", 0);
    MakePanel(canvas, "Moon", {0, 160}, {300, 300}, MOON_CREAM);
    MakeLabel(canvas, "Title", "Getting dressed up...", {0, -110}, 84, MOON_CREAM);
    MakePanel(canvas, "BarFrame", {0, BAR_Y},
              {LoadingScreen::MAX_LOADING_WIDTH + 2 * BAR_FRAME_MARGIN, BAR_HEIGHT + 2 * BAR_FRAME_MARGIN}, NIGHT_BLUE);
    // The bar grows to the right from the frame's left edge: pivot on its left side.
    Engine::UI::Image* bar =
        MakePanel(canvas, "LoadingBar", {-LoadingScreen::MAX_LOADING_WIDTH / 2, BAR_Y}, {0, BAR_HEIGHT}, PUMPKIN_ORANGE);
    bar->gameObject().GetComponent<Engine::UI::RectTransform>()->SetPivot({0, 0.5f});
    Engine::GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>(bar);
}

} // namespace Mooncap::Scenes
