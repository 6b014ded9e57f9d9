/*
 * Small value types for points, colours and rectangles, with the arithmetic they need. Vectors and
 * rectangles start at zero, but a Color starts as opaque white. Most operations return a new
 * value; Vector3's += changes its object in place.
 */
#pragma once
#include <cmath>
#include <span>

namespace Engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Compares exactly, with no tolerance, so results reached by different roundings may differ.
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // The divisor is not checked; callers must keep it from being zero.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
};

// Colour channels 0..1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Alpha is blended like the other channels. t is not clamped: going from 0.2 to 0.6, a t of
    // 1.5 gives about 0.8.
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // From 0xRRGGBB.
    static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
        // 0xFF8000 gives r 1, g 128/255 (about 0.502) and b 0. The masks discard any bits above
        // the lowest 24.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // The low edges are inside and the high edges outside, so a point on an edge shared by two
    // neighbours belongs to one of them. A rectangle of zero width or height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// The smallest upright rectangle holding every point, e.g. a turned quad's four corners; empty at the origin
// for no points.
constexpr Rect BoundsOf(std::span<const Vector2> points) {
    if (points.empty()) return {};
    // Starts from the first point, not from zero, which would pull the origin into the bounds.
    // Points (2, 5) and (4, 1) give x 2, y 1, width 2, height 4. Points on the high edges fail
    // Contains on the result, since those edges count as outside.
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Vector2& p : points) {
        minX = p.x < minX ? p.x : minX, maxX = maxX < p.x ? p.x : maxX;
        minY = p.y < minY ? p.y : minY, maxY = maxY < p.y ? p.y : maxY;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Multiply degrees by this: 90 becomes about 1.5708.
constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;

} // namespace Engine
