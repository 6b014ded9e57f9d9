/*
 * Builds the rectangle's corners around the local origin; the base class applies offset and
 * transform.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace Engine {

WorldShape2D BoxCollider2D::WorldShape() const {
    const float hx = std::abs(m_Size.x) / 2, hy = std::abs(m_Size.y) / 2;
    return PolygonThroughTransform({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

} // namespace Engine
