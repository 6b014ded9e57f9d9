#pragma once

namespace Engine::Anim {

// How a tween's progress (0..1 of its time) becomes progress along its way. Out-back overshoots the end and
// settles back (overshoot 1.70158, about 10 % past); in-out-elastic swings around the start and the end.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, InOutElastic };

// The ease used when none is chosen.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
inline constexpr float BACK_OVERSHOOT = 1.70158f;

// t is clamped to 0..1; every ease gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace Engine::Anim
