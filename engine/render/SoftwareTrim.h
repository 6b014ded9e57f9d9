#pragma once
#include <cstdint>

#include "engine/render/SoftwareSurface.h"

namespace Engine::SoftwareFill {

// Where a rectangle of a picture can show anything: a convex octagon in texel units (u right, v down) that
// holds every texel square [x, x + 1) x [y, y + 1) whose alpha is not 0. Bounded by its box and by four
// diagonals; a part's transparent corners (a round shape on a square region) lie outside it, and a pixel
// that reads only them can be left alone without changing a byte.
struct TexelTrim {
    bool empty = true; // no texel of the rectangle shows: nothing to draw
    double left = 0, top = 0, right = 0, bottom = 0;
    double sumMin = 0, sumMax = 0;   // u + v
    double diffMin = 0, diffMax = 0; // u - v
};

// The octagon of the texels in [left, right] x [top, bottom] (inclusive, inside the picture), and of the
// edge of that rectangle where a texel just outside it shows (a pixel may round onto it), read from the
// picture once per generation: kept in a small table of this thread, keyed by the picture's generation
// (Texture::Generation, unique in the process) and the rectangle. nullptr for texels of generation 0, whose
// pixels may change unannounced.
const TexelTrim* TrimOf(const Texels& texels, int left, int top, int right, int bottom);

} // namespace Engine::SoftwareFill
