/*
 * Builds a sprite's rectangle in local units around its pivot, mirrors it there if flipped, and
 * carries it through the object's transform. Draw hands those corners to the render context as one
 * quad, with the texture coordinates mirrored to match.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace Engine {

std::array<Vector2, 4> SpriteRenderer::WorldCorners() const {
    float left = 0, right = 0, bottom = 0, top = 0;
    if (m_Sprite) {
        const Vector2 size = m_Sprite->WorldSize();
        const Vector2 pivot = m_Sprite->Pivot();
        left = -pivot.x * size.x, right = left + size.x;
        bottom = -pivot.y * size.y, top = bottom + size.y;
        // Mirrored about the origin: the rectangle's edges swap sides (the picture is turned by its uv).
        if (m_FlipX) {
            const float oldLeft = left;
            // Keeps left at or below right: edges -1 and 3 become -3 and 1.
            left = -right;
            right = -oldLeft;
        }
        if (m_FlipY) {
            const float oldBottom = bottom;
            bottom = -top;
            top = -oldBottom;
        }
    }
    const Affine toWorld = transform().LocalToWorld();
    auto at = [&](float x, float y) {
        const Vector3 p = toWorld.Point({x, y, 0});
        return Vector2{p.x, p.y};
    };
    return {at(left, bottom), at(right, bottom), at(right, top), at(left, top)};
}

Rect SpriteRenderer::WorldBounds() const { return BoundsOf(WorldCorners()); }

void SpriteRenderer::Draw(RenderContext& context) {
    // Written this way round, a NaN alpha draws nothing too.
    if (!m_Sprite || !(m_Color.a > 0)) return;
    std::array<Vector2, 4> corners = WorldCorners();
    Rect uv{m_Sprite->U0(), m_Sprite->V0(), m_Sprite->U1() - m_Sprite->U0(), m_Sprite->V1() - m_Sprite->V0()};
    // Starts at the far edge and runs backwards: x 0.25, width 0.5 becomes 0.75, -0.5.
    if (m_FlipX) uv.x += uv.width, uv.width = -uv.width;
    if (m_FlipY) uv.y += uv.height, uv.height = -uv.height;
    context.DrawQuad(m_Sprite->GetTexture().get(), corners, uv, m_Color);
}

} // namespace Engine
