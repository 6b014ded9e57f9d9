#pragma once
#include <memory>

namespace Engine {

class Sprite;

// A component that shows one sprite that animation clips may swap: sprite renderers and UI images
// (engine/ui); the animation module reaches either through this.
class SpriteHolder {
public:
    virtual ~SpriteHolder() = default;
    virtual const std::shared_ptr<Sprite>& GetSprite() const = 0;
    virtual void SetSprite(std::shared_ptr<Sprite> sprite) = 0;
};

} // namespace Engine
