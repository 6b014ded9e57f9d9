#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "character/CharacterType.h"
#include "engine/core/Math.h"
#include "paint/catalogue/PaintObjectType.h"

namespace Engine {
class Sprite;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace Mooncap::Paint {

class PaintData;
class PaintToolObject;

// A palette's template from the scene: the size of one button and the gap after it (canvas units), and the
// picture drawn under each button's own (none for no backing).
struct ToolTemplate {
    Engine::Vector2 cellSize{150, 150};
    float spacing = 0;
    std::shared_ptr<Engine::Sprite> backing;
};

// One button of a palette: the key it answers with (a MaskType, ColorName, GlitterType or StampType value),
// its picture and the tint the picture is drawn in.
struct PaletteEntry {
    int key = 0;
    std::shared_ptr<Engine::Sprite> picture;
    Engine::Color tint = Engine::Color::White();
};

// What one palette is built from; a table of these makes the paint screen's four palettes.
struct PaletteRow {
    Engine::UI::RectTransform* content = nullptr; // the scrolling panel the buttons are laid along
    const ToolTemplate* prefab = nullptr;
    const char* name = "";      // button objects are named name0, name1, ...
    bool firstSelected = false; // the first button starts chosen (the colour palette's white)
    std::vector<PaletteEntry> entries;
    std::function<void(int key)> onClick;
};

class PaletteBuilder {
public:
    // Palette buttons sit at local y = -PAINT_TOOL_PARENT_POSITION_Y of their content panel.
    static constexpr float PAINT_TOOL_PARENT_POSITION_Y = 160.0f;

    // The buttons of one row laid out left to right from its template, the content panel as wide as they are;
    // nothing without a content panel or a template.
    static std::vector<PaintToolObject*> Build(const PaletteRow& row, const std::shared_ptr<Engine::Sprite>& glow);
    // What a palette shows, in catalogue order (masks: the character's); none without the catalogue's list.
    static std::optional<std::vector<PaletteEntry>> Entries(const PaintData& paint, PaintObjectType type,
                                                            Character::CharacterType character);
};

} // namespace Mooncap::Paint
