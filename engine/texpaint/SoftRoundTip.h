#pragma once
#include "engine/render/Image.h"

namespace Engine::TexPaint {

// A white round brush tip of the given diameter in pixels: opaque in the middle, its alpha falling off
// smoothly to 0 at the rim. hardness (0..1) is the fraction of the radius that stays fully opaque.
Image MakeSoftRoundTip(int diameter, float hardness = 0.35f);

} // namespace Engine::TexPaint
