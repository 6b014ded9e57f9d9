#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "paint/catalogue/StampType.h"

namespace Mooncap::Paint {

// One stamp: its picture is the button, the print on the face and the cursor.
class StampData {
public:
    Paint::StampType StampType = Paint::StampType::None;
    std::shared_ptr<Engine::Sprite> Stamp;

    Paint::StampType GetStampType() const { return StampType; }
    const std::shared_ptr<Engine::Sprite>& GetStampSprite() const { return Stamp; }
    std::shared_ptr<Engine::Texture> GetStampTexture() const { return Stamp ? Stamp->GetTexture() : nullptr; }
};

} // namespace Mooncap::Paint
