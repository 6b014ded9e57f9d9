/*
 * Drives the brush-tip picture: sprite and tint go to the renderer, the size goes to this object's
 * own transform, and a remembered flag keeps repeated show calls from reaching the renderer.
 */
#include "paint/Cursor.h"

#include "engine/core/Assert.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Mooncap::Paint {

void Cursor::SetCursor(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) {
    MOONCAP_ASSERT(m_Cursor && "the paint scene gives the cursor its sprite renderer");
    m_Cursor->SetSprite(std::move(sprite));
    m_Cursor->SetColor(color);
}

void Cursor::SetCursorSize(float paintBrushSize) {
    // A brush size of 0.5 gives a scale of 1.
    const float s = CURSOR_SIZE * paintBrushSize;
    transform().SetLocalScale({s, s, s});
}

void Cursor::SetShow(bool show) {
    if (show == _show) return;
    _show = show;
    if (m_Cursor) m_Cursor->SetEnabled(show);
}

} // namespace Mooncap::Paint
