#pragma once
#include <array>
#include <memory>

#include "engine/core/Colored.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteHolder.h"
#include "engine/render/WorldRenderable.h"

namespace Engine {

// Draws a sprite at its object's world transform (position, z rotation, scale), tinted by a colour.
class SpriteRenderer : public WorldRenderable, public Colored, public SpriteHolder {
public:
    const std::shared_ptr<Sprite>& GetSprite() const override { return m_Sprite; }
    // nullptr draws nothing.
    void SetSprite(std::shared_ptr<Sprite> sprite) override { m_Sprite = std::move(sprite); }

    // Multiplied with the sprite's pixels, alpha included (alpha 0 draws nothing).
    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }

    // Mirror the sprite about the object's origin, as a scale of -1 on that axis would.
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    // The sprite's corners in world space: bottom left, bottom right, top right, top left
    // (flipping included).
    // All at the object's position when there is no sprite.
    std::array<Vector2, 4> WorldCorners() const;
    // Axis-aligned world rectangle around the corners.
    Rect WorldBounds() const;

    void Draw(RenderContext& context) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::White();
    bool m_FlipX = false;
    bool m_FlipY = false;
};

} // namespace Engine
