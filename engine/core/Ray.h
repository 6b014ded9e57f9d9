#pragma once
#include "engine/core/Math.h"

namespace Engine {

// A line through the world: origin and direction (world units).
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
