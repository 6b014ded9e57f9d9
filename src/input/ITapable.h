#pragma once
#include "engine/core/Math.h"

namespace Corvane::Inputs {

// An object that reacts to a tap. Implemented by a component on the same object as a 2D collider on a layer
// the input searches. The position is the touch's last screen position in pixels as (x, y, 0).
class ITapable {
public:
    virtual ~ITapable() = default;

    virtual bool IsTapable() const = 0;
    virtual void SetIsTapable(bool tapable) = 0;
    virtual void OnTap(Engine::Vector3 mousePosition) = 0;
};

} // namespace Corvane::Inputs
