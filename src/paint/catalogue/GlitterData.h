#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "paint/catalogue/GlitterType.h"

namespace Mooncap::Paint {

// One glitter: a button picture and the sparkling brush tip (also the cursor). Glitter is never tinted.
class GlitterData {
public:
    Paint::GlitterType GlitterType = Paint::GlitterType::None;
    std::shared_ptr<Engine::Sprite> GlitterUISprite;
    std::shared_ptr<Engine::Sprite> GlitterSprite;

    Paint::GlitterType GetGlitterType() const { return GlitterType; }
    const std::shared_ptr<Engine::Sprite>& GetGlitterUISprite() const { return GlitterUISprite; }
    const std::shared_ptr<Engine::Sprite>& GetGlitterSprite() const { return GlitterSprite; }
    std::shared_ptr<Engine::Texture> GetGlitterTexture() const {
        return GlitterSprite ? GlitterSprite->GetTexture() : nullptr;
    }
    Engine::Color GetGlitterColor() const { return Engine::Color::White(); }
};

} // namespace Mooncap::Paint
