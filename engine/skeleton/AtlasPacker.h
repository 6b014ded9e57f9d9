#pragma once
#include <optional>
#include <span>
#include <vector>

namespace Engine::Skeleton {

struct PackSize {
    int width = 0, height = 0;
    bool operator==(const PackSize&) const = default;
};

// Where each rectangle went: top-left corners (pixels, y down) in an atlas of width × height.
struct AtlasLayout {
    int width = 0, height = 0;
    std::vector<PackSize> positions; // x in width, y in height, in the order of the sizes given
};

// Packs the rectangles without overlap into the smallest atlas of power-of-two sides (or maxSide itself) that
// holds them, at most maxSide × maxSide. None when they do not fit.
std::optional<AtlasLayout> PackRectangles(std::span<const PackSize> sizes, int maxSide);

} // namespace Engine::Skeleton
