#include "engine/render/SoftwareTrim.h"

#include <algorithm>
#include <array>

namespace Engine::SoftwareFill {

namespace {

// Grows the octagon to hold the box [x0, x1] x [y0, y1].
void Include(TexelTrim& trim, double x0, double y0, double x1, double y1) {
    if (trim.empty) {
        trim = {false, x0, y0, x1, y1, x0 + y0, x1 + y1, x0 - y1, x1 - y0};
        return;
    }
    trim.left = std::min(trim.left, x0), trim.right = std::max(trim.right, x1);
    trim.top = std::min(trim.top, y0), trim.bottom = std::max(trim.bottom, y1);
    trim.sumMin = std::min(trim.sumMin, x0 + y0), trim.sumMax = std::max(trim.sumMax, x1 + y1);
    trim.diffMin = std::min(trim.diffMin, x0 - y1), trim.diffMax = std::max(trim.diffMax, x1 - y0);
}

bool Shows(const Texels& texels, int x, int y) {
    return texels.bytes[(static_cast<size_t>(y) * static_cast<size_t>(texels.width) + static_cast<size_t>(x)) * 4 + 3] !=
           0;
}

TexelTrim Measure(const Texels& texels, int left, int top, int right, int bottom) {
    TexelTrim trim;
    for (int y = top; y <= bottom; ++y) {
        // The row's first and last texels that show bound all of the row's squares.
        int first = left;
        while (first <= right && !Shows(texels, first, y)) ++first;
        if (first > right) continue;
        int last = right;
        while (!Shows(texels, last, y)) --last;
        Include(trim, first, y, first + 1, y + 1);
        Include(trim, last, y, last + 1, y + 1);
    }
    // A pixel at the rectangle's edge may round onto a texel just outside it (a neighbouring region's): such a
    // texel that shows holds the octagon out to the part of the edge it touches.
    const double x0 = left, y0 = top, x1 = right + 1, y1 = bottom + 1;
    auto ring = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= texels.width || y >= texels.height || !Shows(texels, x, y)) return;
        Include(trim, std::clamp<double>(x, x0, x1), std::clamp<double>(y, y0, y1), std::clamp<double>(x + 1, x0, x1),
                std::clamp<double>(y + 1, y0, y1));
    };
    for (int x = left - 1; x <= right + 1; ++x) ring(x, top - 1), ring(x, bottom + 1);
    for (int y = top; y <= bottom; ++y) ring(left - 1, y), ring(right + 1, y);
    return trim;
}

struct Entry {
    uint64_t generation = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
    TexelTrim trim;
};

// Direct-mapped: the rigs of a screen have a few hundred regions.
constexpr size_t TABLE_SIZE = 1024;

} // namespace

const TexelTrim* TrimOf(const Texels& texels, int left, int top, int right, int bottom) {
    thread_local std::array<Entry, TABLE_SIZE> table;
    if (texels.generation == 0 || !texels.bytes) return nullptr;
    uint64_t key = texels.generation * 0x9E3779B97F4A7C15ull;
    key ^= (static_cast<uint64_t>(static_cast<uint32_t>(left)) << 32 | static_cast<uint32_t>(top)) * 0xC2B2AE3D27D4EB4Full;
    key ^= (static_cast<uint64_t>(static_cast<uint32_t>(right)) << 32 | static_cast<uint32_t>(bottom)) * 0x165667B19E3779F9ull;
    Entry& entry = table[(key ^ (key >> 29)) % TABLE_SIZE];
    if (entry.generation != texels.generation || entry.left != left || entry.top != top || entry.right != right ||
        entry.bottom != bottom) {
        entry = {texels.generation, left, top, right, bottom, Measure(texels, left, top, right, bottom)};
    }
    return &entry.trim;
}

} // namespace Engine::SoftwareFill
