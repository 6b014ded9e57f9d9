#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

// A rectangle of a texture drawn as a quad. pixelRect is in texture pixels with y counted from the top row
// (the image's own order); the pivot is a fraction of the rectangle with (0, 0) at its bottom left and
// (1, 1) at its top right, as seen in the world (y up); it is the point placed on the object's position.
class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    // nullptr (and one log line) without a texture or when the rectangle has no pixels inside the texture;
    // a rectangle reaching outside is clipped to it. pixelsPerUnit <= 0 falls back to 100.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect pixelRect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    Rect PixelRect() const { return m_Rect; }
    Vector2 Pivot() const { return m_Pivot; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    // Size in world units: pixel size / pixels per unit.
    Vector2 WorldSize() const { return {m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit}; }
    // Texture coordinates (0..1, v down) of the rectangle's left, top, right and bottom edges.
    float U0() const;
    float V0() const;
    float U1() const;
    float V1() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    Sprite() = default;
    std::shared_ptr<Texture> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot{0.5f, 0.5f};
    float m_PixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    std::string m_Name;
};

} // namespace Engine
