#pragma once
#include "engine/core/Math.h"

namespace Engine {

// A component with a colour that tweens and animation clips may change: sprites (engine/render) and UI
// graphics (engine/ui) both are, and the animation module reaches either through this.
class Colored {
public:
    virtual ~Colored() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

} // namespace Engine
