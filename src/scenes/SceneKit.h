#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

// Small builders shared by the scene builders, in canvas units of the 1920×1080 reference screen.
namespace Mooncap::Scenes {

// Night-time palette of the app's frame.
inline constexpr Engine::Color NIGHT_BLUE = Engine::Color::FromHex(0x1B1F4B);
inline constexpr Engine::Color DEEP_PURPLE = Engine::Color::FromHex(0x3A1F5D);
inline constexpr Engine::Color PUMPKIN_ORANGE = Engine::Color::FromHex(0xF28C28);
inline constexpr Engine::Color MOON_CREAM = Engine::Color::FromHex(0xFFF4C9);
inline constexpr Engine::Color SLIME_GREEN = Engine::Color::FromHex(0x7BC950);

Engine::GameObject* MakeCamera(Engine::Color background);
// A root object with a canvas drawn above canvases of lower sort order.
Engine::GameObject* MakeCanvas(const std::string& name, int sortOrder);
// A rectangle anchored at the parent's centre, offset by `position`.
Engine::UI::Image* MakePanel(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                             Engine::Vector2 size, Engine::Color color);
Engine::UI::Image* MakeFullScreenPanel(Engine::GameObject* parent, const std::string& name, Engine::Color color);
Engine::UI::Text* MakeLabel(Engine::GameObject* parent, const std::string& name, const std::string& text,
                            Engine::Vector2 position, float fontSize, Engine::Color color);

} // namespace Mooncap::Scenes
