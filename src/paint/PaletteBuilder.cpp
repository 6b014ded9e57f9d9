/*
 * Turns one catalogue list into a row of palette buttons. Entries reduces masks, colours, glitters
 * or stamps to the same key, picture and tint, and Build lays those out along a content panel
 * without knowing which kind they are. Build works in two passes: it creates and places the
 * buttons and sizes the panel, then gives each button its entry and click.
 */
#include "paint/PaletteBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "paint/PaintToolObject.h"
#include "paint/catalogue/PaintData.h"

namespace Mooncap::Paint {

std::vector<PaintToolObject*> PaletteBuilder::Build(const PaletteRow& row,
                                                    const std::shared_ptr<Engine::Sprite>& glow) {
    std::vector<PaintToolObject*> tools;
    if (!row.content || !row.prefab) return tools;
    const Engine::Vector2 cell = row.prefab->cellSize;
    // One step is a cell plus its gap: with a cell 150 wide and spacing 20, the buttons sit at x =
    // 75, 245, 415.
    const float step = cell.x + row.prefab->spacing;
    const int count = static_cast<int>(row.entries.size());
    for (int i = 0; i < count; ++i) {
        PaintToolObject* tool = PaintToolObject::Create(
            &row.content->gameObject(), std::string(row.name) + std::to_string(i), cell, glow, row.prefab->backing);
        auto* rect = tool->gameObject().GetComponent<Engine::UI::RectTransform>();
        rect->SetAnchoredPosition({cell.x / 2 + static_cast<float>(i) * step, -PAINT_TOOL_PARENT_POSITION_Y});
        tools.push_back(tool);
    }
    // The width counts the gap after the last button too: three steps of 170 make 510. An empty
    // row gets width 0.
    row.content->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal,
                                           static_cast<float>(count) * step);
    for (size_t i = 0; i < tools.size(); ++i) {
        const PaletteEntry& entry = row.entries[i];
        std::function<void()> click;
        // The callback and key are copied into the click, so a button doesn't depend on the row
        // after Build returns. Without a callback the click stays empty.
        if (row.onClick) click = [onClick = row.onClick, key = entry.key] { onClick(key); };
        tools[i]->Init(entry.key, entry.picture, entry.tint, std::move(click), row.firstSelected && i == 0);
    }
    return tools;
}

// An existing but empty list gives an empty vector; nullopt is kept for a list the catalogue lacks
// and for types without a palette, such as Eraser.
std::optional<std::vector<PaletteEntry>> PaletteBuilder::Entries(const PaintData& paint, PaintObjectType type,
                                                                 Character::CharacterType character) {
    std::vector<PaletteEntry> entries;
    switch (type) {
    case PaintObjectType::Mask:
        if (const std::vector<FaceMaskData>* masks = paint.GetAllFaceMask(character)) {
            // Masks pass no tint, so they keep the entry's default white, as stamps do below.
            for (const FaceMaskData& mask : *masks)
                entries.push_back({static_cast<int>(mask.GetMaskType()), mask.GetMaskUISprite()});
            return entries;
        }
        break;
    case PaintObjectType::Color:
        if (const std::vector<ColorData>* colors = paint.GetAllColors()) {
            for (const ColorData& color : *colors)
                entries.push_back({static_cast<int>(color.GetColorType()), color.GetColorSprite(), color.GetColor()});
            return entries;
        }
        break;
    case PaintObjectType::Glitter:
        if (const std::vector<GlitterData>* glitters = paint.GetAllGlitters()) {
            for (const GlitterData& glitter : *glitters)
                entries.push_back({static_cast<int>(glitter.GetGlitterType()), glitter.GetGlitterUISprite(),
                                   glitter.GetGlitterColor()});
            return entries;
        }
        break;
    case PaintObjectType::Stamp:
        if (const std::vector<StampData>* stamps = paint.GetAllStamps()) {
            for (const StampData& stamp : *stamps)
                entries.push_back({static_cast<int>(stamp.GetStampType()), stamp.GetStampSprite()});
            return entries;
        }
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace Mooncap::Paint
