/*
 * Builds sprites, each a checked pixel rectangle of a shared texture with a pivot and scale, and
 * gives the rectangle's edges as texture coordinates. Create cuts the rectangle to the texture and
 * returns null if nothing remains, so the coordinate getters can divide by the texture's size
 * without checks.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Warning("A sprite needs a texture");
        return nullptr;
    }
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    const float x0 = std::clamp(pixelRect.x, 0.0f, w), y0 = std::clamp(pixelRect.y, 0.0f, h);
    // The far edges are clamped on their own, so an overhanging rectangle shrinks instead of
    // shifting: x -10 and width 30 on a 64-wide texture leave 0 to 20.
    const float x1 = std::clamp(pixelRect.x + pixelRect.width, 0.0f, w);
    const float y1 = std::clamp(pixelRect.y + pixelRect.height, 0.0f, h);
    // Written so that NaN fails too.
    if (!(x1 > x0) || !(y1 > y0)) {
        Log::Warning("A sprite's rectangle has no pixels inside texture '" + texture->Name() + "'");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    // Read before the texture pointer is moved away on the next line.
    sprite->m_Name = texture->Name();
    sprite->m_Texture = std::move(texture);
    sprite->m_Rect = {x0, y0, x1 - x0, y1 - y0};
    // A pivot component that is NaN or infinite falls back to the middle.
    sprite->m_Pivot = {std::isfinite(pivot.x) ? pivot.x : 0.5f, std::isfinite(pivot.y) ? pivot.y : 0.5f};
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        Log::Warning("Sprite '" + sprite->m_Name + "': pixels per unit must be positive; using 100");
        pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    }
    sprite->m_PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) return Create(nullptr, {});
    // Measured before the move below empties `texture`.
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), whole);
}

float Sprite::U0() const { return m_Rect.x / static_cast<float>(m_Texture->Width()); }
float Sprite::V0() const { return m_Rect.y / static_cast<float>(m_Texture->Height()); }
float Sprite::U1() const { return (m_Rect.x + m_Rect.width) / static_cast<float>(m_Texture->Width()); }
float Sprite::V1() const { return (m_Rect.y + m_Rect.height) / static_cast<float>(m_Texture->Height()); }

} // namespace Engine
