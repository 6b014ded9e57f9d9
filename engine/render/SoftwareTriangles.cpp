/*
 * Draws a list of triangles, textured or plain, straight into the memory of a 32-bit SDL surface.
 * The entry point checks and locks the surface, narrows the clip rectangle and walks the list in
 * order, since later triangles blend over earlier ones. Textured, indexed triangles are first
 * offered two at a time to the quad filler; what it declines, and everything else, goes to a
 * scanline filler. That one turns each triangle into three edge equations and a set of linear
 * gradients, finds one span per row from the edges, then steps the gradients pixel by pixel.
 */
#include "engine/render/SoftwareTriangles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Image.h"
#include "engine/render/SoftwareQuads.h"
#include "engine/render/SoftwareSurface.h"

namespace Engine {

namespace {

using SoftwareFill::Mul255;
using SoftwareFill::Target;
using SoftwareFill::TargetOf;
using SoftwareFill::Texels;

// A quantity that varies linearly over the triangle: value = at0 + dx * (x - x0) + dy * (y - y0).
struct Gradient {
    float at0 = 0, dx = 0, dy = 0;
    // Used once per row, at its first pixel; later pixels add dx, so rounding error builds up
    // along one row at most.
    float At(float x, float y, float x0, float y0) const { return at0 + dx * (x - x0) + dy * (y - y0); }
};

// Solves for the slopes that make the plane pass through f0, f1 and f2. inverseArea must come from
// the same corner order, or the slopes change sign. With corners (0,0), (4,0), (0,2) the area is
// 8; values 0, 8, 0 give dx = 8 * 2 / 8 = 2 and dy = 0.
Gradient Plane(const SoftwareVertex& p0, const SoftwareVertex& p1, const SoftwareVertex& p2, float f0, float f1,
               float f2, float inverseArea) {
    const float ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p2.x - p0.x, by = p2.y - p0.y;
    const float d1 = f1 - f0, d2 = f2 - f0;
    return {f0, (d1 * by - d2 * ay) * inverseArea, (d2 * ax - d1 * bx) * inverseArea};
}

// Long on purpose: the pixel loop keeps its gradients in registers, which a split would spill on every row.
void FillTriangle(const Target& target, const Texels& texels, SoftwareVertex p0, SoftwareVertex p1, SoftwareVertex p2) {
    float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    // Written as a negated test so that a NaN area is dropped too, along with triangles too thin
    // to divide by.
    if (!(std::abs(area) > 1e-6f)) return;
    // Either winding is accepted. Swapping whole corners keeps their colours and texture
    // coordinates with them, and a positive area gives the edge tests below one sign.
    if (area < 0) {
        std::swap(p1, p2);
        area = -area;
    }
    const float inverseArea = 1.0f / area;
    const float minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    const float minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    // Bounded in floating point first: corners may lie far beyond the surface.
    auto bounded = [](float value, int low, int high) {
        // The clamp has to come before the cast: converting a float outside the range of int is
        // undefined.
        return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
    };
    const SDL_Rect& clip = target.clip;
    // A row is covered when its centre, row + 0.5, lies in [minY, maxY). With a horizontal edge at
    // y = 2.5, the triangle above stops before row 2 and the one below starts on it, so that row
    // is not blended twice.
    const int rowStart = bounded(std::ceil(minY - 0.5f), clip.y, clip.y + clip.h);
    const int rowEnd = bounded(std::ceil(maxY - 0.5f), clip.y, clip.y + clip.h);
    // Only loose bounds; the edges narrow them on each row.
    const int clipLeft = bounded(std::floor(minX), clip.x, clip.x + clip.w);
    const int clipRight = bounded(std::ceil(maxX) + 1, clip.x, clip.x + clip.w);
    if (rowStart >= rowEnd || clipLeft >= clipRight) return;

    // Edges in the order that keeps the inside on their left in y-down pixels with positive area: inside
    // where A x + B y + C >= 0 for each.
    struct Edge {
        float a, b, c;
    };
    const SoftwareVertex* corners[3] = {&p0, &p1, &p2};
    Edge edges[3];
    for (int i = 0; i < 3; ++i) {
        const SoftwareVertex& s = *corners[i];
        const SoftwareVertex& e = *corners[(i + 1) % 3];
        // Positive on the side of the third corner.
        edges[i] = {-(e.y - s.y), e.x - s.x, (e.y - s.y) * s.x - (e.x - s.x) * s.y};
    }

    const bool textured = texels.bytes != nullptr;
    // Texture coordinates are scaled to texels here, so the pixel loops only truncate and clamp.
    const Gradient u =
        Plane(p0, p1, p2, p0.u * static_cast<float>(texels.width), p1.u * static_cast<float>(texels.width),
              p2.u * static_cast<float>(texels.width), inverseArea);
    const Gradient v =
        Plane(p0, p1, p2, p0.v * static_cast<float>(texels.height), p1.v * static_cast<float>(texels.height),
              p2.v * static_cast<float>(texels.height), inverseArea);
    const bool uniform = p0.r == p1.r && p0.r == p2.r && p0.g == p1.g && p0.g == p2.g && p0.b == p1.b && p0.b == p2.b &&
                         p0.a == p1.a && p0.a == p2.a;
    Gradient tint[4];
    if (!uniform) {
        tint[0] = Plane(p0, p1, p2, p0.r, p1.r, p2.r, inverseArea);
        tint[1] = Plane(p0, p1, p2, p0.g, p1.g, p2.g, inverseArea);
        tint[2] = Plane(p0, p1, p2, p0.b, p1.b, p2.b, inverseArea);
        tint[3] = Plane(p0, p1, p2, p0.a, p1.a, p2.a, inverseArea);
    }
    // Both are -1 without a picture; they are used only when textured, where clamp gets a valid
    // range.
    const int maxU = texels.width - 1, maxV = texels.height - 1;
    const bool white = uniform && p0.r == 255 && p0.g == 255 && p0.b == 255 && p0.a == 255;
    // The bits outside this mask are carried over unchanged on a surface without alpha.
    const uint32_t colourMask = (255u << target.rShift) | (255u << target.gShift) | (255u << target.bShift);
    const bool swapRedBlue = target.SwapRedBlue();
    const bool packed = target.Packed();

    for (int row = rowStart; row < rowEnd; ++row) {
        const float cy = static_cast<float>(row) + 0.5f;
        float left = static_cast<float>(clipLeft), right = static_cast<float>(clipRight);
        bool empty = false;
        for (const Edge& e : edges) {
            const float rest = e.b * cy + e.c;
            // A rising A x bounds the span from the left, a falling one from the right: each edge
            // is solved for x at the row's centre.
            if (e.a > 0) {
                left = std::max(left, -rest / e.a);
            } else if (e.a < 0) {
                right = std::min(right, -rest / e.a);
            } else if (rest < 0) {
                empty = true; // a horizontal edge with the row outside it
            }
        }
        if (empty) continue;
        // Pixel centres x + 0.5 in [left, right).
        const int x0 = bounded(std::ceil(left - 0.5f), clipLeft, clipRight);
        // Half-open like the rows: a boundary at x = 2.5 gives pixel 2 to the span starting there
        // and not to the one ending there.
        const int x1 = bounded(std::ceil(right - 0.5f), clipLeft, clipRight);
        if (x0 >= x1) continue;
        const float cx = static_cast<float>(x0) + 0.5f;
        float uu = u.At(cx, cy, p0.x, p0.y), vv = v.At(cx, cy, p0.x, p0.y);
        float tr = p0.r, tg = p0.g, tb = p0.b, ta = p0.a;
        if (!uniform) {
            tr = tint[0].At(cx, cy, p0.x, p0.y), tg = tint[1].At(cx, cy, p0.x, p0.y);
            tb = tint[2].At(cx, cy, p0.x, p0.y), ta = tint[3].At(cx, cy, p0.x, p0.y);
        }
        auto* out =
            reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(row) * static_cast<size_t>(target.pitch)) +
            x0;
        // BlendPixel rounds the weighted sum once, the general path below rounds each product. A
        // channel of 1 over 2 at alpha 128 becomes 1 here and 2 there, so moving a case between
        // the paths can change pixels by one.
        if (textured && white && packed) {
            // The common case (a rig's parts, untinted): two channels blended per multiply.
            for (int x = x0; x < x1; ++x, ++out) {
                const int tx = std::clamp(static_cast<int>(uu), 0, maxU),
                          ty = std::clamp(static_cast<int>(vv), 0, maxV);
                uu += u.dx, vv += v.dx;
                uint32_t texel;
                std::memcpy(
                    &texel,
                    texels.bytes +
                        (static_cast<size_t>(ty) * static_cast<size_t>(texels.width) + static_cast<size_t>(tx)) * 4,
                    4);
                SoftwareFill::BlendPixel(out, texel, swapRedBlue, target.alpha);
            }
            continue;
        }
        for (int x = x0; x < x1; ++x, ++out) {
            uint32_t cr, cg, cb, ca;
            if (uniform) {
                cr = p0.r, cg = p0.g, cb = p0.b, ca = p0.a;
            } else {
                // Stepping can drift slightly outside 0..255, so the value is clamped before it is
                // rounded; 255.5 still truncates to 255.
                auto byte = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.0f, 255.0f) + 0.5f); };
                cr = byte(tr), cg = byte(tg), cb = byte(tb), ca = byte(ta);
                // The tint and texture steps come before the skips below; a skipped pixel must
                // still advance them, or the rest of the row would shift.
                tr += tint[0].dx, tg += tint[1].dx, tb += tint[2].dx, ta += tint[3].dx;
            }
            uint32_t sr = cr, sg = cg, sb = cb, sa = ca;
            if (textured) {
                const int tx = std::clamp(static_cast<int>(uu), 0, maxU),
                          ty = std::clamp(static_cast<int>(vv), 0, maxV);
                const uint8_t* t =
                    texels.bytes +
                    (static_cast<size_t>(ty) * static_cast<size_t>(texels.width) + static_cast<size_t>(tx)) * 4;
                uu += u.dx, vv += v.dx;
                if (t[3] == 0) continue;
                if (white) {
                    sr = t[0], sg = t[1], sb = t[2], sa = t[3];
                } else {
                    sa = Mul255(t[3], ca);
                    sr = Mul255(t[0], cr), sg = Mul255(t[1], cg), sb = Mul255(t[2], cb);
                }
            }
            if (sa == 0) continue;
            const uint32_t d = *out;
            uint32_t result;
            if (sa == 255) {
                result = (sr << target.rShift) | (sg << target.gShift) | (sb << target.bShift) |
                         (target.alpha ? 255u << target.aShift : d & ~colourMask);
            } else {
                const uint32_t keep = 255 - sa;
                const uint32_t dr = (d >> target.rShift) & 255, dg = (d >> target.gShift) & 255,
                               db = (d >> target.bShift) & 255;
                // The two weights add up to 255, so no sum exceeds 255 and nothing carries into
                // the neighbouring channel.
                result = ((Mul255(sr, sa) + Mul255(dr, keep)) << target.rShift) |
                         ((Mul255(sg, sa) + Mul255(dg, keep)) << target.gShift) |
                         ((Mul255(sb, sa) + Mul255(db, keep)) << target.bShift);
                if (target.alpha) {
                    const uint32_t da = (d >> target.aShift) & 255;
                    // Coverage accumulates: 128 over 128 gives 128 + 64 = 192.
                    result |= (sa + Mul255(da, keep)) << target.aShift;
                } else {
                    result |= d & ~colourMask;
                }
            }
            *out = result;
        }
    }
}

} // namespace

bool DrawSoftwareTriangles(SDL_Surface* surface, int originX, int originY, int clipX, int clipY, int clipW, int clipH,
                           const Image* texture, std::span<const SoftwareVertex> vertices, std::span<const int> indices,
                           uint64_t generation) {
    // False means nothing was drawn. True can also mean that there was nothing to draw.
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    if (texture && (texture->Format() != PixelFormat::RGBA8 || texture->Empty())) return false;
    // Remembers whether a lock was taken here, so that each later return releases it. The pixel
    // pointer is read only after locking.
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    if (SDL_MUSTLOCK(surface) && !locked) return false;
    SDL_Rect clip{clipX, clipY, clipW, clipH};
    // SDL keeps clip_rect inside the surface, so after this intersection the fill loops need no
    // bounds checks of their own.
    if (!SDL_IntersectRect(&clip, &surface->clip_rect, &clip)) {
        if (locked) SDL_UnlockSurface(surface);
        return true; // nothing of it can show
    }
    const Target target = TargetOf(*surface, clip);
    Texels texels;
    if (texture) texels = {texture->Bytes().data(), texture->Width(), texture->Height(), generation};
    const int count = static_cast<int>(vertices.size());
    auto corner = [&](size_t i) {
        // Without indices, corners are taken in storage order, three per triangle. Indices must
        // lie within vertices; they are used as given. The origin moves the corners only: the clip
        // is already in surface coordinates.
        SoftwareVertex v = vertices[static_cast<size_t>(indices.empty() ? static_cast<int>(i) : indices[i])];
        v.x += static_cast<float>(originX), v.y += static_cast<float>(originY);
        return v;
    };
    const size_t total = indices.empty() ? static_cast<size_t>(count) : indices.size();
    // Two triangles sharing a diagonal (a rig's region, a turned picture) are filled as one quad; the texels
    // of the pair after it are asked for meanwhile.
    SoftwareVertex pair[6], next[6];
    int pairIndices[6];
    auto load = [&](size_t first, SoftwareVertex(&into)[6]) {
        for (size_t k = 0; k < 6; ++k) into[k] = corner(first + k);
    };
    // Pairs are recognised by their shared indices, so a list without them goes triangle by
    // triangle, as does an untextured one.
    const bool pairs = !indices.empty() && texels.bytes != nullptr;
    if (pairs && total >= 6) {
        load(0, next);
        SoftwareFill::PrefetchTexels(texels, next);
    }
    // One or two corners left over at the end are ignored.
    for (size_t t = 0; t + 2 < total;) {
        if (pairs && t + 5 < total) {
            load(t, pair);
            for (size_t k = 0; k < 6; ++k) pairIndices[k] = indices[t + k];
            // With 12 indices, the pass at 0 prefetches corners 6 to 11 and the pass at 6 has
            // nothing further to ask for.
            if (t + 11 < total) {
                load(t + 6, next);
                SoftwareFill::PrefetchTexels(texels, next);
            }
            SoftwareVertex quad[4];
            // FillQuad draws nothing when it returns false, so falling back to triangles cannot
            // blend a pixel twice.
            if (SoftwareFill::PairAsQuad(pairIndices, pair, quad) && SoftwareFill::FillQuad(target, texels, quad)) {
                t += 6;
                continue;
            }
            // Not a quad: the first of the two triangles, then the pair from the second on.
            FillTriangle(target, texels, pair[0], pair[1], pair[2]);
            // Advancing by one triangle lets a quad that starts at an odd triangle still be found:
            // in A, B, C with B and C sharing a diagonal, A is filled alone and B, C are tried
            // next.
            t += 3;
            continue;
        }
        FillTriangle(target, texels, corner(t), corner(t + 1), corner(t + 2));
        t += 3;
    }
    if (locked) SDL_UnlockSurface(surface);
    return true;
}

} // namespace Engine
