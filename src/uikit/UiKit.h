#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Sprite;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

// Small builders shared by the scene builders and the studio packages, in canvas units of the 1920×1080
// reference screen.
namespace Mooncap::Scenes {

// Night-time palette of the app's frame.
inline constexpr Engine::Color NIGHT_BLUE = Engine::Color::FromHex(0x1B1F4B);
inline constexpr Engine::Color DEEP_PURPLE = Engine::Color::FromHex(0x3A1F5D);
inline constexpr Engine::Color PUMPKIN_ORANGE = Engine::Color::FromHex(0xF28C28);
inline constexpr Engine::Color MOON_CREAM = Engine::Color::FromHex(0xFFF4C9);
inline constexpr Engine::Color SLIME_GREEN = Engine::Color::FromHex(0x7BC950);
inline constexpr Engine::Color FOREST_GREEN = Engine::Color::FromHex(0x2E6A3A);
inline constexpr Engine::Color OUTLINE_PLUM = Engine::Color::FromHex(0x2A1533);
// The fader's overlay: a night darker than any background, so a scene change reads as a blink of the night.
inline constexpr Engine::Color FADE_NIGHT = Engine::Color::FromHex(0x140F2E);

// The frame's built art, relative to the asset folder (sizes in canvas units: one SVG unit is one pixel of the
// 1920x1080 reference screen). See docs/art.md.
namespace Art {
inline constexpr const char* LOGO = "art/frame/logo.png";                           // 1000x630
inline constexpr const char* SPLASH_BACKGROUND = "art/frame/splash_background.png"; // 1920x1080
inline constexpr const char* LOADING_BACKGROUND = "art/frame/loading_background.png";
inline constexpr const char* LOADING_BAR_FRAME = "art/frame/loading_bar_frame.png";         // 1124x86
inline constexpr const char* LOADING_BAR_FILL = "art/frame/loading_bar_fill.png";           // 16x54, stretched
inline constexpr const char* LOADING_BAR_CAP_LEFT = "art/frame/loading_bar_cap_left.png";   // 27x54
inline constexpr const char* LOADING_BAR_CAP_RIGHT = "art/frame/loading_bar_cap_right.png"; // 27x54
inline constexpr const char* HOME_BACKGROUND = "art/backgrounds/home_background.png";
inline constexpr const char* DRESSUP_BACKGROUND = "art/backgrounds/dressup_background.png";
inline constexpr const char* PAINT_BACKGROUND = "art/backgrounds/paint_background.png";
inline constexpr const char* PARENT_BACKGROUND = "art/backgrounds/parent_background.png";
inline constexpr const char* BUTTON_BACK = "art/ui/button_back.png";                     // 160x160
inline constexpr const char* BUTTON_PARENT = "art/ui/button_parent.png";                 // 160x160
inline constexpr const char* BUTTON_QUIT = "art/ui/button_quit.png";                     // 160x160
inline constexpr const char* BUTTON_CLOSE = "art/ui/button_close.png";                   // 120x120
inline constexpr const char* MESSAGEBOX_FRAME = "art/ui/messagebox_frame.png";           // 1000x640
inline constexpr const char* MESSAGEBOX_BUTTON = "art/ui/messagebox_button.png";         // 300x120
inline constexpr const char* MESSAGEBOX_BUTTON_YES = "art/ui/messagebox_button_yes.png"; // 300x120
inline constexpr const char* MESSAGEBOX_BUTTON_NO = "art/ui/messagebox_button_no.png";   // 300x120
inline constexpr const char* PARENTAL_GATE_PANEL = "art/ui/parental_gate_panel.png";     // 1100x760
inline constexpr const char* PARENTAL_GATE_KEY = "art/ui/parental_gate_key.png";         // 150x150
inline constexpr const char* LOADING_SPINNER = "art/ui/loading_spinner.png";             // 200x200
inline constexpr const char* SWITCH_ON = "art/ui/switch_on.png";                         // 220x110
inline constexpr const char* SWITCH_OFF = "art/ui/switch_off.png";                       // 220x110
inline constexpr const char* HOLD_RING = "art/ui/hold_ring.png";                         // 220x220
// Every picture above: the asset check requires each of them.
inline constexpr std::array ALL{
    LOGO,
    SPLASH_BACKGROUND,
    LOADING_BACKGROUND,
    LOADING_BAR_FRAME,
    LOADING_BAR_FILL,
    LOADING_BAR_CAP_LEFT,
    LOADING_BAR_CAP_RIGHT,
    HOME_BACKGROUND,
    DRESSUP_BACKGROUND,
    PAINT_BACKGROUND,
    PARENT_BACKGROUND,
    BUTTON_BACK,
    BUTTON_PARENT,
    BUTTON_QUIT,
    BUTTON_CLOSE,
    MESSAGEBOX_FRAME,
    MESSAGEBOX_BUTTON,
    MESSAGEBOX_BUTTON_YES,
    MESSAGEBOX_BUTTON_NO,
    PARENTAL_GATE_PANEL,
    PARENTAL_GATE_KEY,
    LOADING_SPINNER,
    SWITCH_ON,
    SWITCH_OFF,
    HOLD_RING,
};
} // namespace Art

Engine::GameObject* MakeCamera(Engine::Color background);
// A root object with a canvas drawn above canvases of lower sort order.
Engine::GameObject* MakeCanvas(const std::string& name, int sortOrder);
// A rectangle anchored at the parent's centre, offset by `position`.
Engine::UI::Image* MakePanel(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                             Engine::Vector2 size, Engine::Color color);
Engine::UI::Image* MakeFullScreenPanel(Engine::GameObject* parent, const std::string& name, Engine::Color color);
// The sprite of a built PNG (a path relative to the asset folder). Loaded once and shared while anything
// still shows it. None when the file is missing or damaged; the PNG loader has logged one line naming it.
std::shared_ptr<Engine::Sprite> LoadArt(const std::string& relativePath);
// Starts decoding the art on the engine's loader thread (Engine::TextureCache) so that the scene showing it
// next opens without a long frame; e.g. the loading scene preloads the main menu's pictures.
void PreloadArt(const std::string& relativePath);
// A panel showing the art; a plain rectangle of `fallback` when the art cannot be loaded.
Engine::UI::Image* MakeArtPanel(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                Engine::Vector2 position, Engine::Vector2 size, Engine::Color fallback);
// The art stretched over the whole canvas, or the plain fallback colour.
Engine::UI::Image* MakeFullScreenArt(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                     Engine::Color fallback);
// Art pinned to a corner of the screen (anchor (0, 1) is the top left, (1, 1) the top right), its pivot on
// that corner, moved inwards by `inset` canvas units: the place of the back, parent and quit buttons.
Engine::UI::Image* MakeCornerArt(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                 Engine::Vector2 anchor, Engine::Vector2 inset, Engine::Vector2 size,
                                 Engine::Color fallback);
Engine::UI::Text* MakeLabel(Engine::GameObject* parent, const std::string& name, const std::string& text,
                            Engine::Vector2 position, float fontSize, Engine::Color color);

} // namespace Mooncap::Scenes
