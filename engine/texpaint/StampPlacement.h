#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::TexPaint {

class BrushDab;

// Where a stamp dropped near the edge of a picture's shape is laid so that it shows whole: the nearest place,
// at most maxShift pixels from where it was dropped, at which every solid pixel of the dab (alpha at least
// half) lies on a solid pixel of the shape. Where there is no such place that near (a shape smaller than the
// stamp, a drop far out on a thin part), the stamp stays where it was dropped and the shape's outline clips it.
// Only the dab's outline is tested: the shapes painted on have no holes.
class StampPlacement {
public:
    // `shape` is the picture's RGBA8 rows (width x 4 bytes each, alpha read), points as PaintCanvas::LayDab
    // takes them: pixels, x right, y down, the dab's middle. Allocates only when a larger dab than before
    // is placed.
    Vector2 Place(const BrushDab& dab, const uint8_t* shape, int width, int height, Vector2 centre, float maxShift);

    // Step between the places tried, in pixels.
    static constexpr int STEP = 2;

private:
    struct Point {
        int x, y;
    };
    void FindOutline(const BrushDab& dab);

    std::vector<Point> m_Outline;
};

} // namespace Engine::TexPaint
