/*
 * Passes picture, tint, size and visibility to the sprite renderer and transform. Without a
 * renderer, SetCursor does nothing, but the scale and the _show flag still change; brush size 0.5
 * gives scale 1.
 */
#include "paint/Cursor.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Mooncap::Paint {

void Cursor::SetCursor(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) {
    if (!m_Cursor) return;
    m_Cursor->SetSprite(std::move(sprite));
    m_Cursor->SetColor(color);
}

void Cursor::SetCursorSize(float paintBrushSize) {
    const float s = CURSOR_SIZE * paintBrushSize;
    transform().SetLocalScale({s, s, s});
}

void Cursor::SetShow(bool show) {
    if (show == _show) return;
    _show = show;
    if (m_Cursor) m_Cursor->SetEnabled(show);
}

} // namespace Mooncap::Paint
