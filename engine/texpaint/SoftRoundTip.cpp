/*
 * Builds a round brush picture, choosing the alpha of each pixel by its distance from the middle.
 */
#include "engine/texpaint/SoftRoundTip.h"

#include <algorithm>
#include <cmath>

namespace Engine::TexPaint {

Image MakeSoftRoundTip(int diameter, float hardness) {
    Image tip(diameter, diameter);
    if (tip.Empty()) return tip;
    const float radius = static_cast<float>(diameter) / 2;
    const float solid = std::clamp(hardness, 0.0f, 1.0f) * radius;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measured at pixel centres: with diameter 4 and hardness 0.5, pixel (0, 1) is about
            // 1.58 from the middle, so t is about 0.42 and alpha about 0.38.
            const float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
            const float distance = std::sqrt(dx * dx + dy * dy);
            float alpha = 0;
            // At hardness 1 the core reaches the rim, so the division by radius - solid is not
            // reached with zero.
            if (distance <= solid) {
                alpha = 1;
            } else if (distance < radius) {
                // Smoothstep from the solid core to the rim.
                const float t = (radius - distance) / (radius - solid);
                alpha = t * t * (3 - 2 * t);
            }
            tip.SetPixel(x, y, {1, 1, 1, alpha});
        }
    }
    return tip;
}

} // namespace Engine::TexPaint
