#include "engine/render/SoftwareQuads.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SoftwareTexelRow.h"
#include "engine/render/SoftwareTrim.h"

namespace Engine::SoftwareFill {

namespace {

// Texel rectangles up to this many bytes are asked for ahead: a turned part walks its rectangle diagonally,
// and each new cache line it meets would otherwise be a miss waited for in turn. Larger parts would push the
// parts drawn before them out of the cache.
constexpr size_t PREFETCH_BYTES = 32 * 1024;
// Within a quad, the texels of the row this many rows below are asked for before a row is drawn: a part too
// large for the above, or shrunk so that its rows skip rows of the picture, misses on nearly every line.
constexpr int PREFETCH_ROWS = 8;
// Rows handed to the row kernel in one call.
constexpr size_t RUN_BATCH = 32;
// Texels a pixel may be from the trim's octagon and still be drawn: the fixed-point steps drift from the exact
// position by well under a tenth of a texel across a quad, and a pixel centre inside the quad lies within 1/32
// texel of its texture rectangle, so a pixel left out reads only transparent texels.
constexpr double TRIM_MARGIN = 0.25;

double Cross(const SoftwareVertex& o, const SoftwareVertex& a, const SoftwareVertex& b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(b.x) - o.x) * (static_cast<double>(a.y) - o.y);
}

bool SameColour(const SoftwareVertex& a, const SoftwareVertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// value(x, y) = at0 + dx (x - x0) + dy (y - y0) through three corners, in double so that a quad's steps
// carry no more error than its corners do.
struct Plane {
    double at0 = 0, dx = 0, dy = 0, x0 = 0, y0 = 0;
    Plane(const SoftwareVertex& p0, const SoftwareVertex& p1, const SoftwareVertex& p2, double f0, double f1,
          double f2) {
        const double ax = double(p1.x) - p0.x, ay = double(p1.y) - p0.y, bx = double(p2.x) - p0.x,
                     by = double(p2.y) - p0.y;
        const double area = ax * by - bx * ay, d1 = f1 - f0, d2 = f2 - f0;
        at0 = f0, x0 = p0.x, y0 = p0.y;
        dx = (d1 * by - d2 * ay) / area, dy = (d2 * ax - d1 * bx) / area;
    }
    double At(double x, double y) const { return at0 + dx * (x - x0) + dy * (y - y0); }
};

// The texel rectangle inside the texture-coordinate bounds of some corners: left, top, right, bottom
// (inclusive).
struct TexelBounds {
    int left, top, right, bottom;
    size_t Bytes() const { return static_cast<size_t>(right - left + 1) * 4 * static_cast<size_t>(bottom - top + 1); }
};

TexelBounds BoundsOf(const Texels& texels, std::span<const SoftwareVertex> corners) {
    double minU = 1, maxU = 0, minV = 1, maxV = 0;
    for (const SoftwareVertex& c : corners) {
        minU = std::min(minU, double(c.u)), maxU = std::max(maxU, double(c.u));
        minV = std::min(minV, double(c.v)), maxV = std::max(maxV, double(c.v));
    }
    return {std::clamp(static_cast<int>(minU * texels.width), 0, texels.width - 1),
            std::clamp(static_cast<int>(minV * texels.height), 0, texels.height - 1),
            std::clamp(static_cast<int>(maxU * texels.width), 0, texels.width - 1),
            std::clamp(static_cast<int>(maxV * texels.height), 0, texels.height - 1)};
}

} // namespace

bool PairAsQuad(const int (&indices)[6], const SoftwareVertex (&corners)[6], SoftwareVertex (&quad)[4]) {
    auto inSecond = [&](int i) {
        return indices[i] == indices[3] || indices[i] == indices[4] || indices[i] == indices[5];
    };
    auto inFirst = [&](int i) {
        return indices[i] == indices[0] || indices[i] == indices[1] || indices[i] == indices[2];
    };
    int off = -1, shared = 0;
    for (int i = 0; i < 3; ++i) {
        if (inSecond(i))
            ++shared;
        else
            off = i;
    }
    int opposite = -1, secondShared = 0;
    for (int i = 3; i < 6; ++i) {
        if (inFirst(i))
            ++secondShared;
        else
            opposite = i;
    }
    if (shared != 2 || secondShared != 2 || off < 0 || opposite < 0) return false;
    if (indices[0] == indices[1] || indices[1] == indices[2] || indices[0] == indices[2]) return false;
    // Around the quad: the first triangle's corner off the shared edge, the next corner of that triangle, the
    // second triangle's own corner, the last corner of the first triangle.
    const SoftwareVertex& p = corners[off];
    const SoftwareVertex& s1 = corners[(off + 1) % 3];
    const SoftwareVertex& s2 = corners[(off + 2) % 3];
    const SoftwareVertex& q = corners[opposite];
    // Strictly convex: p and q on either side of the shared edge, the shared corners on either side of p-q.
    if (!(Cross(s1, s2, p) * Cross(s1, s2, q) < 0) || !(Cross(p, q, s1) * Cross(p, q, s2) < 0)) return false;
    quad[0] = p, quad[1] = s1, quad[2] = q, quad[3] = s2;
    return true;
}

void PrefetchTexels(const Texels& texels, std::span<const SoftwareVertex> corners) {
    if (!texels.bytes || corners.empty()) return;
    const TexelBounds b = BoundsOf(texels, corners);
    if (b.Bytes() > PREFETCH_BYTES) return;
    const size_t rowBytes = static_cast<size_t>(b.right - b.left + 1) * 4;
    const size_t stride = static_cast<size_t>(texels.width) * 4;
    for (int row = b.top; row <= b.bottom; ++row) {
        const uint8_t* start = texels.bytes + static_cast<size_t>(row) * stride + static_cast<size_t>(b.left) * 4;
        for (size_t offset = 0; offset < rowBytes; offset += 64) __builtin_prefetch(start + offset, 0, 3);
        __builtin_prefetch(start + rowBytes - 1, 0, 3);
    }
}

// Long on purpose: the row loop keeps its stepped values in registers, which a split would spill on every row.
bool FillQuad(const Target& target, const Texels& texels, const SoftwareVertex (&quad)[4]) {
    if (!texels.bytes || !target.Packed() || texels.width > MAX_SIDE || texels.height > MAX_SIDE) return false;
    for (const SoftwareVertex& c : quad)
        if (!SameColour(c, quad[0])) return false;
    const uint32_t tint = quad[0].r | uint32_t{quad[0].g} << 8 | uint32_t{quad[0].b} << 16 | uint32_t{quad[0].a} << 24;
    if (quad[0].a == 0) return true; // nothing shows
    // The first triangle (corners 0, 1, 3) sets the mapping; the second must agree with it. Below the
    // triangle filler's smallest area the pair is left to it.
    if (!(std::abs(Cross(quad[0], quad[1], quad[3])) > 1e-6) || !(std::abs(Cross(quad[1], quad[2], quad[3])) > 1e-6))
        return false;
    const double w = texels.width, h = texels.height;
    const Plane u(quad[0], quad[1], quad[3], quad[0].u * w, quad[1].u * w, quad[3].u * w);
    const Plane v(quad[0], quad[1], quad[3], quad[0].v * h, quad[1].v * h, quad[3].v * h);
    constexpr double AGREE = 1.0 / 32;
    if (!(std::abs(u.At(quad[2].x, quad[2].y) - quad[2].u * w) <= AGREE) ||
        !(std::abs(v.At(quad[2].x, quad[2].y) - quad[2].v * h) <= AGREE))
        return false;
    constexpr double ONE = 65536; // 16.16 fixed point
    if (!(std::abs(u.dx) * ONE < MAX_STEP) || !(std::abs(v.dx) * ONE < MAX_STEP) ||
        !(std::abs(u.dy) * ONE < MAX_STEP) || !(std::abs(v.dy) * ONE < MAX_STEP))
        return false;
    const auto du = static_cast<int32_t>(std::lround(u.dx * ONE)), dv = static_cast<int32_t>(std::lround(v.dx * ONE));

    // Edges with the inside where A x + B y + C >= 0, in the order that makes the quad's area positive in
    // y-down pixels (as the triangle filler orders its corners). An edge that is not horizontal bounds each
    // row at x = slope y + at0: from the left when A > 0, from the right when A < 0.
    struct Edge {
        double slope, at0;
        bool left;
    };
    const double area = Cross(quad[0], quad[1], quad[2]) + Cross(quad[0], quad[2], quad[3]);
    Edge edges[12];
    int edgeCount = 0;
    double topLimit = -INFINITY, bottomLimit = INFINITY; // rows whose centres horizontal edges allow
    for (int i = 0; i < 4; ++i) {
        const SoftwareVertex& s = quad[area > 0 ? i : (4 - i) % 4];
        const SoftwareVertex& e = quad[area > 0 ? (i + 1) % 4 : (3 - i) % 4];
        const double a = -(double(e.y) - s.y), b = double(e.x) - s.x, c = -a * s.x - b * s.y;
        if (a != 0) {
            edges[edgeCount++] = {-b / a, -c / a, a > 0};
        } else if (b > 0) {
            topLimit = std::max(topLimit, double(s.y)); // inside below it
        } else if (b < 0) {
            bottomLimit = std::min(bottomLimit, double(s.y));
        }
    }

    // Rows and columns that would read only transparent texels are not walked: the octagon around what shows
    // of the texel rectangle bounds the rows too, each of its sides a line in pixels through the mapping.
    if (texels.generation != 0) {
        const TexelBounds box = BoundsOf(texels, quad);
        const TexelTrim* trim = TrimOf(texels, box.left, box.top, box.right, box.bottom);
        if (trim && trim->empty) return true;
        if (trim) {
            // Inside where a u + b v + c >= 0 (texels), that is A x + B y + C >= 0 (pixels). A side that cuts
            // nothing off the texel rectangle is left out: each costs a bound on every row.
            const double m = TRIM_MARGIN;
            const double l = box.left, t = box.top, r = box.right + 1.0, d = box.bottom + 1.0;
            const double sides[8][3] = {{1, 0, -(trim->left - m)},         {-1, 0, trim->right + m},
                                        {0, 1, -(trim->top - m)},          {0, -1, trim->bottom + m},
                                        {1, 1, -(trim->sumMin - 2 * m)},   {-1, -1, trim->sumMax + 2 * m},
                                        {1, -1, -(trim->diffMin - 2 * m)}, {-1, 1, trim->diffMax + 2 * m}};
            const double uAt00 = u.at0 - u.dx * u.x0 - u.dy * u.y0, vAt00 = v.at0 - v.dx * v.x0 - v.dy * v.y0;
            // Whether a side keeps every corner of the texel rectangle.
            auto keepsAll = [&](const double(&side)[3]) {
                for (const double cu : {l, r})
                    for (const double cv : {t, d})
                        if (side[0] * cu + side[1] * cv + side[2] < 0) return false;
                return true;
            };
            for (const auto& side : sides) {
                if (keepsAll(side)) continue;
                const double a = side[0] * u.dx + side[1] * v.dx, b = side[0] * u.dy + side[1] * v.dy;
                const double c = side[0] * uAt00 + side[1] * vAt00 + side[2];
                if (a != 0) {
                    edges[edgeCount++] = {-b / a, -c / a, a > 0};
                } else if (b > 0) {
                    topLimit = std::max(topLimit, -c / b);
                } else if (b < 0) {
                    bottomLimit = std::min(bottomLimit, -c / b);
                } else if (c < 0) {
                    return true; // the whole quad lies outside
                }
            }
        }
    }

    float minX = quad[0].x, maxX = quad[0].x, minY = quad[0].y, maxY = quad[0].y;
    for (const SoftwareVertex& c : quad) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // Bounded in floating point first: corners may lie far beyond the surface.
    auto bounded = [](double value, int low, int high) {
        return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
    };
    const SDL_Rect& clip = target.clip;
    const int rowStart = bounded(std::ceil(minY - 0.5), clip.y, clip.y + clip.h);
    const int rowEnd = bounded(std::ceil(maxY - 0.5), clip.y, clip.y + clip.h);
    const int clipLeft = bounded(std::floor(minX), clip.x, clip.x + clip.w);
    const int clipRight = bounded(std::ceil(maxX) + 1, clip.x, clip.x + clip.w);
    if (rowStart >= rowEnd || clipLeft >= clipRight) return true;

    // Floor, so that the texel is the truncated float position's once clamped to the picture.
    const double cornerX = clipLeft + 0.5, cornerY = rowStart + 0.5;
    const auto uCorner = static_cast<int64_t>(std::floor(u.At(cornerX, cornerY) * ONE));
    const auto vCorner = static_cast<int64_t>(std::floor(v.At(cornerX, cornerY) * ONE));
    const auto duRow = static_cast<int64_t>(std::llround(u.dy * ONE)),
               dvRow = static_cast<int64_t>(std::llround(v.dy * ONE));
    // One row's pixels [x0, x1) and where they read the picture, or false for a row the quad misses.
    struct Span {
        int x0, x1;
        TexelStep step;
    };
    // Left and right bounds of the rows, as x = slope y + at0.
    double leftSlope[12], leftAt0[12], rightSlope[12], rightAt0[12];
    int lefts = 0, rights = 0;
    for (int k = 0; k < edgeCount; ++k) {
        if (edges[k].left)
            leftSlope[lefts] = edges[k].slope, leftAt0[lefts++] = edges[k].at0;
        else
            rightSlope[rights] = edges[k].slope, rightAt0[rights++] = edges[k].at0;
    }
    // ceil(x) for x > -1: bounds lie within the clip rectangle, whose left and top are never negative.
    auto ceilOf = [](double x) {
        const int t = static_cast<int>(x);
        return t + (t < x);
    };
    auto spanOf = [&](int row, Span& span) {
        const double cy = row + 0.5;
        if (cy < topLimit || cy > bottomLimit) return false;
        double left = clipLeft, right = clipRight;
        for (int k = 0; k < lefts; ++k) left = std::max(left, leftSlope[k] * cy + leftAt0[k]);
        for (int k = 0; k < rights; ++k) right = std::min(right, rightSlope[k] * cy + rightAt0[k]);
        left = std::min(left, static_cast<double>(clipRight));
        // Pixel centres x + 0.5 in [left, right).
        span.x0 = ceilOf(left - 0.5);
        span.x1 = std::max(span.x0, ceilOf(std::max(right, left) - 0.5));
        if (span.x0 >= span.x1) return false;
        // The texel position steps along the row in 16.16 fixed point; at the row's first pixel it is the
        // position at the corner pixel (clipLeft, rowStart) moved on by whole steps, so rows cost no floating
        // point conversions. Limited so that a pixel beyond a picture's edge at the largest steps stays in range.
        auto fixed = [](int64_t texel) {
            return static_cast<int32_t>(std::clamp<int64_t>(texel, -(1 << 30), 1 << 30));
        };
        const int64_t across = span.x0 - clipLeft, down = row - rowStart;
        span.step = {fixed(uCorner + down * duRow + across * du), fixed(vCorner + down * dvRow + across * dv), du, dv};
        return true;
    };
    // Pixels apart of the texels asked for ahead along a row: at most a cache line (16 texels) across the
    // picture's rows and one row down them, so every line the row will read is asked for.
    const int32_t along = std::abs(du), down = std::abs(dv);
    const int every = std::max(1, std::min(along ? (16 << 16) / along : 1 << 16, down ? (1 << 16) / down : 1 << 16));
    // A rectangle small enough was asked for whole before the quad (PrefetchTexels).
    const bool rowsAhead = BoundsOf(texels, quad).Bytes() > PREFETCH_BYTES;
    const bool swapRedBlue = target.SwapRedBlue();
    // With rows asked for ahead, each row's span is worked out once, PREFETCH_ROWS rows before it is drawn,
    // and kept here until then.
    Span spans[PREFETCH_ROWS + 1];
    bool found[PREFETCH_ROWS + 1] = {};
    // Rows are handed to the row kernel a batch at a time.
    TexelRun runs[RUN_BATCH];
    size_t pending = 0;
    if (rowsAhead)
        for (int row = rowStart; row < std::min(rowStart + PREFETCH_ROWS, rowEnd); ++row)
            found[row % (PREFETCH_ROWS + 1)] = spanOf(row, spans[row % (PREFETCH_ROWS + 1)]);
    for (int row = rowStart; row < rowEnd; ++row) {
        const int slot = row % (PREFETCH_ROWS + 1), aheadSlot = (row + PREFETCH_ROWS) % (PREFETCH_ROWS + 1);
        const Span& ahead = spans[aheadSlot];
        if (rowsAhead && row + PREFETCH_ROWS < rowEnd &&
            (found[aheadSlot] = spanOf(row + PREFETCH_ROWS, spans[aheadSlot])))
            for (int x = ahead.x0; x < ahead.x1 + every - 1; x += every) {
                const int64_t i = std::min(x, ahead.x1 - 1) - ahead.x0;
                const int tx = std::clamp(static_cast<int>((ahead.step.u + i * du) >> 16), 0, texels.width - 1);
                const int ty = std::clamp(static_cast<int>((ahead.step.v + i * dv) >> 16), 0, texels.height - 1);
                __builtin_prefetch(
                    texels.bytes +
                        (static_cast<size_t>(ty) * static_cast<size_t>(texels.width) + static_cast<size_t>(tx)) * 4,
                    0, 3);
            }
        if (rowsAhead ? !found[slot] : !spanOf(row, spans[slot])) continue;
        const Span& span = spans[slot];
        auto* out =
            reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(row) * static_cast<size_t>(target.pitch)) +
            span.x0;
        runs[pending++] = {out, span.x1 - span.x0, span.step};
        if (pending == RUN_BATCH) {
            BlendTexelRuns(runs, texels, swapRedBlue, target.alpha, tint);
            pending = 0;
        }
    }
    BlendTexelRuns({runs, pending}, texels, swapRedBlue, target.alpha, tint);
    return true;
}

} // namespace Engine::SoftwareFill
