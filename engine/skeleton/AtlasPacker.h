#pragma once
#include <optional>
#include <span>
#include <vector>

namespace Engine::Skeleton {

struct PackSize {
    int width = 0, height = 0;
    bool operator==(const PackSize&) const = default;
};

// A rectangle's top-left corner in the atlas (pixels, y down).
struct PackPosition {
    int x = 0, y = 0;
    bool operator==(const PackPosition&) const = default;
};

// Where each rectangle went in an atlas of width × height.
struct AtlasLayout {
    int width = 0, height = 0;
    std::vector<PackPosition> positions; // in the order of the sizes given
};

// Packs the rectangles without overlap into the smallest atlas of power-of-two sides (or maxSide itself) that
// holds them, at most maxSide × maxSide. None when they do not fit.
std::optional<AtlasLayout> PackRectangles(std::span<const PackSize> sizes, int maxSide);

} // namespace Engine::Skeleton
