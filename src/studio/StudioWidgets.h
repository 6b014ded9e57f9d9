#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Text;
} // namespace UI
} // namespace Engine

// Small builders of the studio panels, in canvas units of the 1920x1080 reference screen.
namespace Corvane::Studio {

// A button showing the art (a plain rectangle of `fallback` when the art cannot be loaded) that calls onClick.
Engine::UI::Button* MakeArtButton(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                  Engine::Vector2 position, Engine::Vector2 size, Engine::Color fallback,
                                  std::function<void()> onClick);
// The same for the studio's hidden panels: the art comes when decoded or first shown (MakeLateArtPanel).
Engine::UI::Button* MakeLateArtButton(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                      Engine::Vector2 position, Engine::Vector2 size, Engine::Color fallback,
                                      std::function<void()> onClick);
// A centred text over the whole of the button.
Engine::UI::Text* AddButtonLabel(Engine::UI::Button* button, const std::string& text, float fontSize,
                                 Engine::Color color);
// A text of a given box size, centred on `position`, wrapped at the box's width; it takes no touches.
Engine::UI::Text* MakeTextBox(Engine::GameObject* parent, const std::string& name, const std::string& text,
                              Engine::Vector2 position, Engine::Vector2 size, float fontSize, Engine::Color color);

} // namespace Corvane::Studio
