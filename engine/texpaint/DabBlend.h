#pragma once
#include <cstddef>
#include <cstdint>

namespace Engine::TexPaint {

// The two byte kernels of painting, over `count` bytes of one row (RGBA, any number of pixels).
//   Brush: picture = colour + picture x keep / 255
//   Erase: picture = (picture x keep + source x (255 - keep)) / 255
// Divisions round to the nearest; keep 255 leaves a byte exactly as it was, keep 0 gives exactly the
// colour (brush) or the source (erase).
void BlendBrushRow(uint8_t* picture, const uint8_t* colour, const uint8_t* keep, size_t count);
void BlendEraseRow(uint8_t* picture, const uint8_t* source, const uint8_t* keep, size_t count);

} // namespace Engine::TexPaint
