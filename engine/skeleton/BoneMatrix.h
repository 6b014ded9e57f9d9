#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace Engine::Skeleton {

// A bone's frame in rig space (pixels, y up): p' = (a p.x + b p.y + x, c p.x + d p.y + y).
struct BoneMatrix {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
    // This frame applied after `local`: parent * local.
    BoneMatrix operator*(const BoneMatrix& local) const {
        return {a * local.a + b * local.c, a * local.b + b * local.d,     c * local.a + d * local.c,
                c * local.b + d * local.d, a * local.x + b * local.y + x, c * local.x + d * local.y + y};
    }
    // Translation, then rotation (degrees, counter-clockwise), then scale along the bone's own axes.
    static BoneMatrix FromLocal(float px, float py, float rotationDegrees, float scaleX, float scaleY) {
        const float radians = rotationDegrees * DEG_TO_RAD;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        return {cosine * scaleX, -sine * scaleY, sine * scaleX, cosine * scaleY, px, py};
    }
    // Direction of the bone's x axis, in degrees.
    float RotationDegrees() const { return std::atan2(c, a) / DEG_TO_RAD; }
    float ScaleX() const { return std::sqrt(a * a + c * c); }
    float ScaleY() const { return std::sqrt(b * b + d * d); }
};

} // namespace Engine::Skeleton
