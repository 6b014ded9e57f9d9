/*
 * Answers overlap and containment questions for polygons and circles, with WorldShape2D choosing
 * the routine by its kind. The polygon tests rest on the sign of a cross product, and touching
 * counts as overlap. Shapes that enclose no area are turned away first, so they contain and
 * overlap nothing.
 */
#include "engine/physics2d/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace Geometry2D {

namespace {
// Positive when b lies counter-clockwise from a as seen from o (y up), zero when the three are in
// line: o (0,0), a (1,0), b (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Checks only the box spanned by a and b, so p must already be known to lie on their line.
bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

int Sign(float v) { return (v > 0) - (v < 0); }
} // namespace

bool PointInPolygon(std::span<const Vector2> polygon, Vector2 point) {
    const size_t n = polygon.size();
    if (n < 3) return false;
    bool inside = false;
    // j trails i by one and starts at the last point, which includes the closing edge.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = polygon[i], b = polygon[j];
        if (Cross(a, b, point) == 0 && OnSegment(a, b, point)) return true;
        // Crossing rule: a ray to +x crosses the edges of an inside point an odd number of times.
        if ((a.y > point.y) != (b.y > point.y)) {
            // The ends lie on different sides of the ray, so the divisor is not zero. Edge
            // (0,0)-(4,4) with point (1,2) gives x = 2, and 1 < 2 flips the result.
            const float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < x) inside = !inside;
        }
    }
    return inside;
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const int d1 = Sign(Cross(c, d, a)), d2 = Sign(Cross(c, d, b));
    const int d3 = Sign(Cross(a, b, c)), d4 = Sign(Cross(a, b, d));
    // Each segment's ends lie strictly on opposite sides of the other; the return below handles
    // touching ends and segments in line.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c)) ||
           (d4 == 0 && OnSegment(a, b, d));
}

float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = point - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // t is the foot of the perpendicular along the segment; a segment of no length uses a. For
    // point (5,4) and segment (0,0)-(2,0), t = 2.5 is clamped to 1, and the distance to (2,0) is
    // 5.
    float t = lengthSquared > 0 ? (ap.x * ab.x + ap.y * ab.y) / lengthSquared : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return (point - (a + ab * t)).Length();
}

bool PolygonsOverlap(std::span<const Vector2> a, std::span<const Vector2> b) {
    if (a.size() < 3 || b.size() < 3) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (SegmentsIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    // No edges cross: either one lies wholly inside the other, or they are apart.
    return PointInPolygon(b, a[0]) || PointInPolygon(a, b[0]);
}

bool CircleOverlapsPolygon(Vector2 center, float radius, std::span<const Vector2> polygon) {
    // Written as !(radius > 0) so that NaN is refused too.
    if (polygon.size() < 3 || !(radius > 0)) return false;
    // Needed for a circle deep inside the polygon, whose edges are all farther away than the
    // radius.
    if (PointInPolygon(polygon, center)) return true;
    for (size_t i = 0; i < polygon.size(); ++i)
        if (DistanceToSegment(center, polygon[i], polygon[(i + 1) % polygon.size()]) <= radius) return true;
    return false;
}

std::vector<Vector2> BoxCorners(Vector2 center, Vector2 size, float angleDegrees) {
    const float hx = std::abs(size.x) / 2, hy = std::abs(size.y) / 2;
    const float c = std::cos(angleDegrees * DEG_TO_RAD), s = std::sin(angleDegrees * DEG_TO_RAD);
    std::vector<Vector2> corners;
    for (const Vector2 local : {Vector2{-hx, -hy}, Vector2{hx, -hy}, Vector2{hx, hy}, Vector2{-hx, hy}})
        corners.push_back({center.x + c * local.x - s * local.y, center.y + s * local.x + c * local.y});
    return corners;
}

} // namespace Geometry2D

namespace {
// The sign follows the winding: a unit square listed counter-clockwise gives 2, clockwise -2.
float TwiceArea(const std::vector<Vector2>& points) {
    float sum = 0;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        sum += points[j].x * points[i].y - points[i].x * points[j].y;
    return sum;
}
} // namespace

bool WorldShape2D::Empty() const {
    if (kind == Kind::Circle) return !(radius > 0) || !std::isfinite(radius);
    if (points.size() < 3) return true;
    for (const Vector2& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return true;
    // Points all on one line, as from a scale of zero on one axis, enclose nothing.
    return TwiceArea(points) == 0;
}

bool WorldShape2D::Contains(Vector2 point) const {
    if (Empty()) return false;
    if (kind == Kind::Circle) return (point - center).Length() <= radius;
    return Geometry2D::PointInPolygon(points, point);
}

bool WorldShape2D::Overlaps(std::span<const Vector2> polygon) const {
    if (Empty()) return false;
    if (kind == Kind::Circle) return Geometry2D::CircleOverlapsPolygon(center, radius, polygon);
    return Geometry2D::PolygonsOverlap(points, polygon);
}

Bounds2D WorldShape2D::Bounds() const {
    if (kind == Kind::Circle) return {center, {2 * radius, 2 * radius}};
    if (points.empty()) return {};
    Vector2 min = points[0], max = points[0];
    for (const Vector2& p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Bounds2D::FromMinMax(min, max);
}

} // namespace Engine
