#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace Engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector3 point; // where the ray meets the collider's plane (its depth)
    explicit operator bool() const { return collider != nullptr; }
};

// Queries over the live colliders (enabled, on active objects). A layer list names the physics layers to
// search (GameObject::Layer of the collider's object); an empty list searches every layer.
//
// Results come front-most first, as the player sees the scene:
//   1. a collider whose object is drawn before one that is not; the drawing is the object's own
//      renderables and its children's, else the nearest parent's;
//   2. then by drawing order: the later sorting layer, the higher order in layer, the renderable made later;
//   3. then the smaller depth (world z; the camera looks along +z);
//   4. then the collider made later.
// So a touch goes to the picture on top, and colliders of one drawing (a rig's body parts) by depth.
class Physics2D {
public:
    using Layers = std::vector<std::string>;

    // The ray meets a flat 2D collider at the collider's depth. The ray has no length limit in either
    // direction: the renderer draws every depth, so nothing visible hides behind the camera. A ray parallel
    // to the plane of the colliders (direction z 0) meets nothing.
    static RaycastHit2D GetRayIntersection(const Ray& ray, const Layers& layers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, const Layers& layers);

    static Collider2D* OverlapPoint(Vector2 point, const Layers& layers);
    // A box of `size` around `center`, turned counter-clockwise by angleDegrees; touching counts.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees, const Layers& layers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  const Layers& layers);

    // Whether `a` comes before `b` in the order above.
    static bool IsInFront(const Collider2D& a, const Collider2D& b);
};

} // namespace Engine
