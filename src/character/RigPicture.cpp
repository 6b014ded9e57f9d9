/*
 * Rasterises a posed rig on the CPU, without a graphics device. The rig is brought up to date, its
 * triangles are mapped from world units to pixels, and each pixel centre inside a triangle picks a
 * texel, tints it and blends it over what the picture already holds. Batches are drawn in the
 * order the rig lists them, so later ones cover earlier ones.
 */
#include "character/RigPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Mooncap::Character {

using Engine::Color;

namespace {
// The clamp keeps edge coordinates inside the image: with a width of 64, u = 1 gives 64 and is
// pulled back to column 63.
Color Sample(const Engine::Image& image, float u, float v) {
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(image.Width())), 0, image.Width() - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(image.Height())), 0, image.Height() - 1);
    return image.GetPixel(x, y);
}
} // namespace

void BlendPixel(Engine::Image& picture, int x, int y, Color src) {
    if (src.a <= 0 || x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) return;
    const Color dst = picture.GetPixel(x, y);
    const float a = src.a + dst.a * (1 - src.a);
    if (a <= 0) return;
    // Colours are weighted by their alpha and divided by the combined alpha, because the stored
    // colours are not premultiplied. A source alpha of 0.5 over 0.5 gives 0.75, so the result is
    // two thirds source and one third destination.
    auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
    picture.SetPixel(x, y, {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a});
}

void DrawRigInto(Engine::Skeleton::SkeletonAnimation& rig, Engine::Image& picture, const RigPlacement& placement) {
    if (!rig.GetSkeleton()) return;
    // Must precede PrepareDrawData, so that the vertices are built from the current bone pose.
    rig.GetSkeleton()->UpdateWorldTransform();
    rig.PrepareDrawData();
    const Engine::Rect& clip = placement.clip;
    const int clipX0 = std::max(0, static_cast<int>(std::floor(clip.x)));
    const int clipY0 = std::max(0, static_cast<int>(std::floor(clip.y)));
    // The last column and row are inclusive, hence the -1: a clip from 0 with width 10.5 ends at
    // column 10.
    const int clipX1 = std::min(picture.Width(), static_cast<int>(std::ceil(clip.x + clip.width))) - 1;
    const int clipY1 = std::min(picture.Height(), static_cast<int>(std::ceil(clip.y + clip.height))) - 1;
    const auto& vertices = rig.Vertices();
    const auto& indices = rig.Indices();
    auto px = [&](const Engine::RenderVertex& v) {
        return placement.origin.x + v.position.x * placement.pixelsPerUnit;
    };
    auto py = [&](const Engine::RenderVertex& v) {
        return placement.origin.y - v.position.y * placement.pixelsPerUnit;
    };
    for (const auto& batch : rig.Batches()) {
        if (!batch.texture) continue;
        const Engine::Image& texels = batch.texture->Pixels();
        // Indices count from the batch's own firstVertex.
        for (int t = batch.firstIndex; t + 2 < batch.firstIndex + batch.indexCount; t += 3) {
            const auto& a = vertices[static_cast<size_t>(batch.firstVertex + indices[static_cast<size_t>(t)])];
            const auto& b = vertices[static_cast<size_t>(batch.firstVertex + indices[static_cast<size_t>(t + 1)])];
            const auto& c = vertices[static_cast<size_t>(batch.firstVertex + indices[static_cast<size_t>(t + 2)])];
            const float ax = px(a), ay = py(a), bx = px(b), by = py(b), cx = px(c), cy = py(c);
            const float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
            // A triangle with almost no area covers nothing and would make the divisions below
            // blow up.
            if (std::fabs(area) < 1e-6f) continue;
            const int x0 = std::max(clipX0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
            const int x1 = std::min(clipX1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
            const int y0 = std::max(clipY0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
            const int y1 = std::min(clipY1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const float sx = static_cast<float>(x) + 0.5f, sy = static_cast<float>(y) + 0.5f;
                    // Each weight is an edge cross product over the signed area, so points inside
                    // get non-negative weights whichever way the triangle winds. At corner a, w1
                    // is 1 and the others are 0.
                    const float w1 = ((cx - bx) * (sy - by) - (cy - by) * (sx - bx)) / area;
                    const float w2 = ((ax - cx) * (sy - cy) - (ay - cy) * (sx - cx)) / area;
                    const float w3 = 1 - w1 - w2;
                    if (w1 < 0 || w2 < 0 || w3 < 0) continue;
                    const float u = w1 * a.uv.x + w2 * b.uv.x + w3 * c.uv.x;
                    const float v = w1 * a.uv.y + w2 * b.uv.y + w3 * c.uv.y;
                    const Color texel = Sample(texels, u, v);
                    // One vertex's colour tints the whole triangle; it is not interpolated.
                    const Color tint = a.color;
                    BlendPixel(picture, x, y, {texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, texel.a * tint.a});
                }
            }
        }
    }
}

} // namespace Mooncap::Character
