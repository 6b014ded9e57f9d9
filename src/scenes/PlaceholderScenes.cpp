#include "engine/core/GameObject.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneKit.h"

// The scenes whose contents come with their own features: for now a title on a background.
namespace Mooncap::Scenes {

namespace {
void BuildTitled(const char* title, Engine::Color background) {
    MakeCamera(background);
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeLabel(canvas, "Title", title, {0, 0}, 120, MOON_CREAM);
}
} // namespace

void BuildMainMenuScene() { BuildTitled("Main Menu", NIGHT_BLUE); }
void BuildDressUpScene() { BuildTitled("Dress Up", DEEP_PURPLE); }
void BuildPaintScene() { BuildTitled("Face Paint", Engine::Color::FromHex(0x2E5A3C)); }
void BuildParentalScene() { BuildTitled("For Parents", Engine::Color::FromHex(0x24324F)); }

} // namespace Mooncap::Scenes
