#pragma once
#include <cstdint>
#include <span>

#include "engine/render/SoftwareSurface.h"

namespace Engine::SoftwareFill {

// Where a row of pixels reads the picture: pixel i shows the texel at ((u + i du) >> 16, (v + i dv) >> 16),
// texels in 16.16 fixed point, clamped to the picture (nearest texel, the same one a float position
// truncated and clamped would pick).
struct TexelStep {
    int32_t u, v, du, dv;
};

// The steps fit the row kernel: |du|, |dv| below 2^26 (eight steps at once must not overflow) and pictures
// of at most MAX_SIDE texels a side.
constexpr int MAX_SIDE = 8192;
constexpr int32_t MAX_STEP = 1 << 26;

// Draws `count` pixels from `out` on: each pixel's texel times the tint (R, G, B, A from the lowest byte;
// 0xFFFFFFFF leaves texels as they are), straight-alpha "over": a transparent texel leaves the pixel, an
// opaque one replaces it. The same bytes as the triangle filler gives (its untinted packed path, or its
// general path for a tint).
void BlendTexelRow(uint32_t* out, int count, const Texels& texels, TexelStep step, bool swapRedBlue, bool targetAlpha,
                   uint32_t tint = 0xFFFFFFFFu);

// One row's pixels for BlendTexelRuns: `count` pixels from `out` on, reading the picture as `step` says.
struct TexelRun {
    uint32_t* out;
    int count;
    TexelStep step;
};

// BlendTexelRow for each run in turn: a quad's rows in one call.
void BlendTexelRuns(std::span<const TexelRun> runs, const Texels& texels, bool swapRedBlue, bool targetAlpha,
                    uint32_t tint = 0xFFFFFFFFu);

// Rows are blended eight pixels at a time where the processor has AVX2, one at a time elsewhere (the same
// bytes). For tests of the plain path: false uses it everywhere, true goes back to the processor's best.
// Returns whether vector rows were in use.
bool UseVectorRows(bool use);

} // namespace Engine::SoftwareFill
