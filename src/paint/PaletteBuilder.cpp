#include "paint/PaletteBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "paint/PaintToolObject.h"

namespace Mooncap::Paint {

std::vector<PaintToolObject*> PaletteBuilder::Build(const PaletteRow& row,
                                                    const std::shared_ptr<Engine::Sprite>& glow) {
    std::vector<PaintToolObject*> tools;
    if (!row.content || !row.prefab) return tools;
    const Engine::Vector2 cell = row.prefab->cellSize;
    const float step = cell.x + row.prefab->spacing;
    const int count = static_cast<int>(row.entries.size());
    for (int i = 0; i < count; ++i) {
        PaintToolObject* tool = PaintToolObject::Create(
            &row.content->gameObject(), std::string(row.name) + std::to_string(i), cell, glow, row.prefab->backing);
        auto* rect = tool->gameObject().GetComponent<Engine::UI::RectTransform>();
        rect->SetAnchoredPosition({cell.x / 2 + static_cast<float>(i) * step, -PAINT_TOOL_PARENT_POSITION_Y});
        tools.push_back(tool);
    }
    row.content->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal,
                                           static_cast<float>(count) * step);
    for (size_t i = 0; i < tools.size(); ++i) {
        const PaletteEntry& entry = row.entries[i];
        std::function<void()> click;
        if (row.onClick) click = [onClick = row.onClick, key = entry.key] { onClick(key); };
        tools[i]->Init(entry.key, entry.picture, entry.tint, std::move(click), row.firstSelected && i == 0);
    }
    return tools;
}

} // namespace Mooncap::Paint
