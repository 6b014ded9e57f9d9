#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Button;
} // namespace UI
} // namespace Engine

namespace Corvane::Studio {

// Art for the panels the studio makes at start-up but shows only when asked (the parental gate, the message
// boxes, the loading spinner, the other-apps popup). The panel is made in its fallback colour and gets its
// picture once the engine's loader thread has decoded it (PreloadStudioArt queues them), or at the latest just
// before it is first drawn: the start-up frame neither waits for nor decodes pictures nobody sees yet, and a
// panel shown at once still shows its picture. A picture that cannot be loaded leaves the fallback colour, as
// Mooncap::Scenes::MakeArtPanel does.
Engine::UI::Image* MakeLateArtPanel(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                    Engine::Vector2 position, Engine::Vector2 size, Engine::Color fallback);
// Panels still waiting for their picture (tests and figures).
int LateArtWaiting();

} // namespace Corvane::Studio
