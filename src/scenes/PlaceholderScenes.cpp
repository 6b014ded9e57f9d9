#include "engine/core/GameObject.h"
#include "scenes/GameScenes.h"
#include "uikit/UiKit.h"

// The scenes whose contents come with their own features: for now each shows its finished background, on a
// canvas below the ones those features will add.
namespace Mooncap::Scenes {

namespace {
void BuildBackground(const char* art, Engine::Color fallback) {
    MakeCamera(fallback);
    Engine::GameObject* canvas = MakeCanvas("BackgroundCanvas", -100);
    MakeFullScreenArt(canvas, "Background", art, fallback);
}
} // namespace

void BuildPaintScene() { BuildBackground(Art::PAINT_BACKGROUND, FOREST_GREEN); }

} // namespace Mooncap::Scenes
