#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace Engine {

// A simple polygon, convex or not, in the object's own axes; fewer than three points is empty.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points) { m_Points = std::move(points); }
    WorldShape2D WorldShape() const override;

private:
    std::vector<Vector2> m_Points;
};

} // namespace Engine
