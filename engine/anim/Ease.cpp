/*
 * Turns linear progress into eased progress with closed-form curves that keep no state. Evaluate
 * first makes the input usable, then answers the two ends itself, so the formulas only see values
 * strictly between 0 and 1.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine::Anim {

namespace {
constexpr float PI = 3.14159265358979323846f;

float InOutElastic(float t) {
    // A sine wave of period 0.45 under an exponential envelope, mirrored about the middle.
    constexpr float PERIOD = 0.45f;
    // A quarter period makes the sine -1 at u = 0, so both halves give 0.5 at t = 0.5 and join
    // without a jump.
    constexpr float SHIFT = PERIOD / 4;
    if (t < 0.5f) {
        const float u = 2 * t - 1; // -1..0
        return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - SHIFT) * 2 * PI / PERIOD);
    }
    const float u = 2 * t - 1; // 0..1
    return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - SHIFT) * 2 * PI / PERIOD) + 1;
}
} // namespace

float Evaluate(Ease ease, float t) {
    // std::clamp would pass NaN through, so it is turned into 0 first.
    if (std::isnan(t)) t = 0;
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends are exact whatever the formula's rounding.
    if (t == 0) return 0;
    if (t == 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic: {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOutSine: return 0.5f * (1 - std::cos(PI * t));
    case Ease::OutBack: {
        const float u = t - 1;
        return u * u * ((BACK_OVERSHOOT + 1) * u + BACK_OVERSHOOT) + 1;
    }
    case Ease::InOutElastic: return InOutElastic(t);
    }
    return t;
}

} // namespace Engine::Anim
