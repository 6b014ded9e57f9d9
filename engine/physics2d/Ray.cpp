/*
 * Turns a screen pixel into a world ray along +z, starting where the camera places that pixel.
 */
#include "engine/physics2d/Ray.h"

#include "engine/render/Camera.h"

namespace Engine {

Ray ScreenPointToRay(const Camera& camera, Vector2 screenPixels) {
    return {camera.ScreenToWorldPoint({screenPixels.x, screenPixels.y, 0}), {0, 0, 1}};
}

} // namespace Engine
