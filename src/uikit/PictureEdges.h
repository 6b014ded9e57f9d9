#pragma once
#include "engine/core/Math.h"

namespace Engine {
class SpriteRenderer;
}

namespace Mooncap::Scenes {

// Where a picture may be drawn on past its own edges: for each side, the picture's row (above, below) or
// column (left, right) in pixels from its top left whose colours hold all the way out, such as a plain top
// row or a column of nothing but the background's vertical gradient.
struct PictureEdges {
    int top = 0;
    int bottom = -1; // counted from the bottom row when negative
    int left = 0;
    int right = -1; // counted from the right column when negative
};

// Fills the view around a world picture drawn at its own size, centred on the view, by drawing a thin strip of
// the picture (two pixels at the row or column named) out to the view's edge on every side the view reaches
// past it; the strips are children of the picture, made on first need and resized on every call. The picture
// itself is never stretched, so it stays in line with what stands on it.
void ExtendPictureEdges(Engine::SpriteRenderer& picture, Engine::Vector2 viewHalfSize, const PictureEdges& edges);

} // namespace Mooncap::Scenes
