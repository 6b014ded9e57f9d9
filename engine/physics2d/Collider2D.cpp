/*
 * Keeps a list of the existing colliders, joined in the constructor and left in the destructor,
 * and carries local outlines into world space for the polygon shapes.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

namespace {
std::vector<Collider2D*>& Registry() {
    // Never destroyed: components may outlive static destruction (the world's objects go last).
    static auto* colliders = new std::vector<Collider2D*>();
    return *colliders;
}
uint64_t g_NextCreationIndex = 0;
} // namespace

WorldShape2D Collider2D::PolygonThroughTransform(const std::vector<Vector2>& local) const {
    const Affine toWorld = transform().LocalToWorld();
    const Vector2 offset = Offset();
    WorldShape2D shape;
    shape.kind = WorldShape2D::Kind::Polygon;
    shape.points.reserve(local.size());
    for (const Vector2& p : local) {
        // The offset is added before the transform, so it turns and scales with the object.
        const Vector3 world = toWorld.Point({p.x + offset.x, p.y + offset.y, 0});
        shape.points.push_back({world.x, world.y});
    }
    return shape;
}

// Appending keeps the list sorted by creation index, and std::erase preserves that order.
Collider2D::Collider2D() : m_CreationIndex(g_NextCreationIndex++) { Registry().push_back(this); }

Collider2D::~Collider2D() { std::erase(Registry(), this); }

const std::vector<Collider2D*>& Collider2D::All() { return Registry(); }

float Collider2D::Depth() const { return transform().Position().z; }

} // namespace Engine
