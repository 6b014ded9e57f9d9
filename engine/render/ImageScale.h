#pragma once
#include "engine/render/Image.h"

namespace Engine {

// The picture stretched or shrunk to width x height pixels (RGBA8, straight alpha like every Image): each new
// pixel blends the four nearest old ones, weighted by their alpha, so a transparent surround leaves no dark
// fringe along a shape's edge. Pixel centres map to pixel centres, so the corners stay where they were. An empty
// picture or a size below 1 gives an empty image.
Image ScaledImage(const Image& picture, int width, int height);

} // namespace Engine
