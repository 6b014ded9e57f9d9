#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// Axis-aligned box in world units.
struct Bounds2D {
    Vector2 center;
    Vector2 size;
    Vector2 Min() const { return {center.x - size.x / 2, center.y - size.y / 2}; }
    Vector2 Max() const { return {center.x + size.x / 2, center.y + size.y / 2}; }
    static Bounds2D FromMinMax(Vector2 min, Vector2 max) {
        return {{(min.x + max.x) / 2, (min.y + max.y) / 2}, {max.x - min.x, max.y - min.y}};
    }
};

// Plane geometry for the colliders. Polygons are simple (convex or not), their points in order around the
// outline, either direction. Points on an edge count as inside; touching counts as overlapping.
namespace Geometry2D {

bool PointInPolygon(std::span<const Vector2> polygon, Vector2 point);
bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b);
bool PolygonsOverlap(std::span<const Vector2> a, std::span<const Vector2> b);
bool CircleOverlapsPolygon(Vector2 center, float radius, std::span<const Vector2> polygon);
// The corners of a box turned by angleDegrees (counter-clockwise) about its centre.
std::vector<Vector2> BoxCorners(Vector2 center, Vector2 size, float angleDegrees);

} // namespace Geometry2D

// A collider's outline in world space: a circle, or a polygon with at least three points. An outline
// without area (no points, radius 0) is empty and neither contains nor overlaps anything.
struct WorldShape2D {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vector2 center;
    float radius = 0;
    std::vector<Vector2> points;

    bool Empty() const;
    bool Contains(Vector2 point) const;
    bool Overlaps(std::span<const Vector2> polygon) const;
    Bounds2D Bounds() const;
};

} // namespace Engine
