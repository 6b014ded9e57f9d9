#pragma once
#include <span>

#include "engine/render/SoftwareSurface.h"
#include "engine/render/SoftwareTriangles.h"

namespace Engine::SoftwareFill {

// The quad path of the triangle filler. A rig's region or a turned picture reaches the filler as two
// triangles sharing a diagonal; filled as one quad it needs one set of steps instead of two triangles'
// setups, each row is one span (the diagonal is not walked twice) and the texels are read eight at a time.

// Two triangles of a list (the six indices, and the corners they name) that share exactly one edge and lie
// on either side of it, making a strictly convex quad: its corners in order around it, starting at the first
// triangle's corner off the shared edge. False when the pair is anything else.
bool PairAsQuad(const int (&indices)[6], const SoftwareVertex (&corners)[6], SoftwareVertex (&quad)[4]);

// Fills such a quad as the two triangles would be filled (the same pixels, nearest texel, straight-alpha
// "over"), when it can: a picture of at most MAX_SIDE texels a side, one texture mapping over the whole quad
// (the fourth corner where the first three put it, within 1/32 texel), the same tint at every corner and a
// surface whose channels are whole bytes. Returns false having drawn nothing otherwise.
bool FillQuad(const Target& target, const Texels& texels, const SoftwareVertex (&quad)[4]);

// Asks the cache for the texels inside the texture-coordinate bounds of these corners, when they are few
// enough: done for the next quad while one is filled, so its misses overlap the filling.
void PrefetchTexels(const Texels& texels, std::span<const SoftwareVertex> corners);

} // namespace Engine::SoftwareFill
