#include "engine/render/SoftwareTrim.h"

#include <algorithm>
#include <vector>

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
    return texels
               .bytes[(static_cast<size_t>(y) * static_cast<size_t>(texels.width) + static_cast<size_t>(x)) * 4 + 3] !=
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
    uint64_t generation = 0, used = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
    TexelTrim trim;
};

// Sets of WAYS entries, the least recently used of a set replaced: a screen's rigs have a few hundred
// regions, and a region measured again every frame would cost more than trimming saves.
constexpr size_t SETS = 512, WAYS = 4;

} // namespace

const TexelTrim* TrimOf(const Texels& texels, int left, int top, int right, int bottom) {
    // Made at a thread's first trim, not in every thread's own storage (about 200 KiB).
    thread_local std::vector<Entry> table;
    thread_local uint64_t clock = 0;
    if (texels.generation == 0 || !texels.bytes) return nullptr;
    if (table.empty()) table.resize(SETS * WAYS);
    // Every field mixed into every bit of the set's number (the rectangles of a sheet's cells are multiples
    // of a power of two).
    auto mix = [](uint64_t x) {
        x ^= x >> 30, x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27, x *= 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    };
    const uint64_t key = mix(mix(texels.generation) ^
                             (static_cast<uint64_t>(static_cast<uint32_t>(left)) << 32 | static_cast<uint32_t>(top))) ^
                         (static_cast<uint64_t>(static_cast<uint32_t>(right)) << 32 | static_cast<uint32_t>(bottom));
    Entry* set = &table[(mix(key) % SETS) * WAYS];
    Entry* oldest = set;
    for (size_t way = 0; way < WAYS; ++way) {
        Entry& entry = set[way];
        if (entry.generation == texels.generation && entry.left == left && entry.top == top && entry.right == right &&
            entry.bottom == bottom) {
            entry.used = ++clock;
            return &entry.trim;
        }
        if (entry.used < oldest->used) oldest = &entry;
    }
    *oldest = {texels.generation, ++clock, left, top, right, bottom, Measure(texels, left, top, right, bottom)};
    return &oldest->trim;
}

} // namespace Engine::SoftwareFill
