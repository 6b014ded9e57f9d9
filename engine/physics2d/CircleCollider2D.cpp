#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

WorldShape2D CircleCollider2D::WorldShape() const {
    const Affine toWorld = transform().LocalToWorld();
    WorldShape2D shape;
    shape.kind = WorldShape2D::Kind::Circle;
    const Vector3 center = toWorld.Point({Offset().x, Offset().y, 0});
    shape.center = {center.x, center.y};
    // Lengths of the frame's x and y axes: the world scale along each.
    const float scale = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    shape.radius = std::abs(m_Radius) * scale;
    return shape;
}

} // namespace Engine
