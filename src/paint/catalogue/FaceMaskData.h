#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "paint/catalogue/MaskType.h"

namespace Mooncap::Paint {

// One ready-made face mask: its palette button and the mask as laid over the character's face (the
// paint screen's mask layer and the rigs' face-mask slot).
class FaceMaskData {
public:
    Paint::MaskType MaskType = Paint::MaskType::None;
    std::shared_ptr<Engine::Sprite> MaskUISprite;
    std::shared_ptr<Engine::Sprite> FaceMaskSprite;

    Paint::MaskType GetMaskType() const { return MaskType; }
    const std::shared_ptr<Engine::Sprite>& GetMaskUISprite() const { return MaskUISprite; }
    const std::shared_ptr<Engine::Sprite>& GetFaceMaskSprite() const { return FaceMaskSprite; }
    std::shared_ptr<Engine::Texture> GetFaceMaskTexture() const {
        return FaceMaskSprite ? FaceMaskSprite->GetTexture() : nullptr;
    }
};

} // namespace Mooncap::Paint
