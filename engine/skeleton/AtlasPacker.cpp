/*
 * Finds an atlas size for a set of rectangles by trying candidate sizes in order of area and
 * keeping the first that takes them all. PackRectangles turns away impossible input, builds and
 * sorts the candidates, and hands them one by one to TryPack, which runs the stb_rect_pack skyline
 * packer. That packer is a heuristic, so a size can be passed over although some arrangement would
 * have fitted.
 */
#include "engine/skeleton/AtlasPacker.h"

#include <algorithm>
#include <cstdint>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_rect_pack.h>
#pragma GCC diagnostic pop

namespace Engine::Skeleton {

namespace {

// A maxSide of 100 gives 16, 32, 64, 100. The strict comparison keeps a maxSide of 64 from being
// listed twice.
std::vector<int> CandidateSides(int maxSide) {
    std::vector<int> sides;
    for (int side = 16; side < maxSide; side *= 2) sides.push_back(side);
    sides.push_back(maxSide);
    return sides;
}

bool TryPack(std::span<const PackSize> sizes, int width, int height, std::vector<stbrp_rect>& rects,
             std::vector<stbrp_node>& nodes) {
    // With one node per pixel of width the packer works on exact x positions instead of rounding
    // widths up. The context points into this vector, so it must not be resized until packing is
    // done.
    nodes.resize(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    rects.resize(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        rects[i] = {};
        // The id ties a packed rectangle to its input size, whatever order the rectangles are in
        // afterwards.
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[i].width;
        rects[i].h = sizes[i].height;
    }
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

} // namespace

std::optional<AtlasLayout> PackRectangles(std::span<const PackSize> sizes, int maxSide) {
    if (maxSide <= 0) return std::nullopt;
    // Summed in 64 bits, because the product of two large sides overflows an int.
    int64_t area = 0;
    int widest = 0, tallest = 0;
    for (const PackSize& s : sizes) {
        if (s.width <= 0 || s.height <= 0) return std::nullopt;
        area += static_cast<int64_t>(s.width) * s.height;
        widest = std::max(widest, s.width);
        tallest = std::max(tallest, s.height);
    }
    if (widest > maxSide || tallest > maxSide) return std::nullopt;

    // Candidate atlases, smallest area first; of equal areas the wider one first.
    struct Candidate {
        int width, height;
    };
    std::vector<Candidate> candidates;
    // The summed area is a lower bound that saves hopeless packing runs. Three 16 × 16 rectangles
    // cover 768 pixels, so with maxSide 64 the first candidate tried is 64 × 16.
    for (int w : CandidateSides(maxSide))
        for (int h : CandidateSides(maxSide))
            if (w >= widest && h >= tallest && static_cast<int64_t>(w) * h >= area) candidates.push_back({w, h});
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        const int64_t areaA = static_cast<int64_t>(a.width) * a.height,
                      areaB = static_cast<int64_t>(b.width) * b.height;
        return areaA != areaB ? areaA < areaB : a.width > b.width;
    });

    std::vector<stbrp_rect> rects;
    std::vector<stbrp_node> nodes;
    for (const Candidate& candidate : candidates) {
        if (!TryPack(sizes, candidate.width, candidate.height, rects, nodes)) continue;
        AtlasLayout layout{candidate.width, candidate.height, std::vector<PackPosition>(sizes.size())};
        for (const stbrp_rect& r : rects) layout.positions[static_cast<size_t>(r.id)] = {r.x, r.y};
        return layout;
    }
    return std::nullopt;
}

} // namespace Engine::Skeleton
