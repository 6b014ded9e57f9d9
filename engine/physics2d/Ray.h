#pragma once
#include "engine/core/Math.h"

namespace Engine {

class Camera;

// A line through the world: origin and direction (world units).
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The ray of an orthographic camera through a screen point (pixels, origin at the bottom left): it starts
// at that point on the camera's plane and runs along +z, the camera's viewing direction.
Ray ScreenPointToRay(const Camera& camera, Vector2 screenPixels);

} // namespace Engine
