/*
 * Builds the loading overlay once, as a canvas with a cover and a spinner, and puts Loading on the
 * canvas, so hiding the background does not deactivate the component that must show it again.
 */
#include "studio/LoadingOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "studio/LateArt.h"
#include "studio/Loading.h"
#include "studio/StudioCanvasOrder.h"
#include "uikit/UiKit.h"

namespace Corvane::LoadingManager {

namespace {
constexpr Engine::Vector2 SPINNER_SIZE{200, 200};
}

Loading* CreateLoadingOverlay() {
    if (Loading::Instance) return Loading::Instance;
    namespace Kit = Mooncap::Scenes;
    Engine::GameObject* canvas = Kit::MakeCanvas("Loading", Studio::LOADING_CANVAS_ORDER);
    Engine::Color cover = Kit::FADE_NIGHT;
    // At 0.85 the scene behind still shows through by 15 percent.
    cover.a = 0.85f;
    Engine::UI::Image* background = Kit::MakeFullScreenPanel(canvas, "LoadingBackground", cover);
    Engine::UI::Image* spinner = Studio::MakeLateArtPanel(canvas, "LoadingImage", Kit::Art::LOADING_SPINNER, {0, 0},
                                                          SPINNER_SIZE, Kit::PUMPKIN_ORANGE);
    return canvas->AddComponent<Loading>(&spinner->transform(), &background->gameObject());
}

} // namespace Corvane::LoadingManager
