#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"

namespace Engine {
class Sprite;
}

namespace Mooncap::Paint {

// A palette button as the paint screen fills it in.
class IPaintTool {
public:
    virtual ~IPaintTool() = default;
    virtual void SetImage(std::shared_ptr<Engine::Sprite> sprite) = 0;
    virtual void SetColor(Engine::Color color) = 0;
    virtual void AddListener(std::function<void()> action) = 0;
};

} // namespace Mooncap::Paint
