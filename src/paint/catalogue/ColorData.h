#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "paint/catalogue/ColorName.h"

namespace Mooncap::Paint {

// One colour of the palette. ColorSprite is at once the button picture, the brush tip and the cursor;
// Color tints the button and the cursor and is the brush colour.
class ColorData {
public:
    ColorName ColorType = ColorName::None;
    std::shared_ptr<Engine::Sprite> ColorSprite;
    Engine::Color Color = Engine::Color::White();

    ColorName GetColorType() const { return ColorType; }
    const std::shared_ptr<Engine::Sprite>& GetColorSprite() const { return ColorSprite; }
    std::shared_ptr<Engine::Texture> GetColorTexture() const {
        return ColorSprite ? ColorSprite->GetTexture() : nullptr;
    }
    Engine::Color GetColor() const { return Color; }
};

} // namespace Mooncap::Paint
