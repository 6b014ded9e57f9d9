/*
 * Draws quads and convex polygons cut to an optional rectangle. An upright quad is cut by
 * arithmetic on its edges and texture coordinates and stays a quad; other quads go through
 * DrawConvexClipped, which trims the polygon against the four sides in turn and draws the rest as
 * triangles.
 */
#include "engine/ui/ClippedDraw.h"

#include <algorithm>

namespace Engine::UI {

namespace {

RenderVertex Lerp(const RenderVertex& a, const RenderVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, Color::Lerp(a.color, b.color, t)};
}

// Keeps the part of the polygon where sign * (coordinate - limit) <= 0.
void ClipEdge(std::vector<RenderVertex>& polygon, bool alongX, float limit, float sign) {
    std::vector<RenderVertex> out;
    out.reserve(polygon.size() + 2);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const RenderVertex& a = polygon[i];
        // The modulo pairs the last vertex with the first, which closes the outline; an empty
        // polygon never gets here.
        const RenderVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = sign * ((alongX ? a.position.x : a.position.y) - limit);
        const float db = sign * ((alongX ? b.position.x : b.position.y) - limit);
        if (da <= 0) out.push_back(a);
        // With limit 10 and sign -1, an edge from x = 4 to x = 14 has da = 6 and db = -4, so t =
        // 0.6 and the new vertex lies at x = 10. The ends are on different sides, so da - db is
        // not zero.
        if ((da <= 0) != (db <= 0)) out.push_back(Lerp(a, b, da / (da - db)));
    }
    polygon = std::move(out);
}

} // namespace

void DrawConvexClipped(RenderContext& context, Texture* texture, std::vector<RenderVertex> polygon,
                       const std::optional<Rect>& clip) {
    if (clip) {
        ClipEdge(polygon, true, clip->x, -1);
        ClipEdge(polygon, true, clip->x + clip->width, 1);
        ClipEdge(polygon, false, clip->y, -1);
        ClipEdge(polygon, false, clip->y + clip->height, 1);
    }
    // Happens when the clip leaves nothing; it also keeps the unsigned size() - 2 below from
    // wrapping around.
    if (polygon.size() < 3) return;
    std::vector<int> indices;
    indices.reserve((polygon.size() - 2) * 3);
    // A fan around vertex 0, which is right only for convex outlines: four vertices give 0, 1, 2
    // and 0, 2, 3.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    context.DrawTriangles(texture, polygon, indices);
}

void DrawQuadClipped(RenderContext& context, Texture* texture, const std::array<Vector2, 4>& corners, Rect uv,
                     Color color, const std::optional<Rect>& clip) {
    if (!clip) {
        context.DrawQuad(texture, corners, uv, color);
        return;
    }
    const float u0 = uv.x, u1 = uv.x + uv.width, vTop = uv.y, vBottom = uv.y + uv.height;
    // Corner 2 is not tested, so callers must pass corners that form a rectangle here. Mirrored or
    // turned quads take the polygon path.
    const bool upright = corners[0].y == corners[1].y && corners[0].x == corners[3].x && corners[1].x > corners[0].x &&
                         corners[3].y > corners[0].y;
    if (upright) {
        // The common case, kept a quad so the renderer can copy it as a rectangle (sharp text).
        const float x0 = corners[0].x, x1 = corners[1].x, y0 = corners[0].y, y1 = corners[3].y;
        const float cx0 = std::max(x0, clip->x), cx1 = std::min(x1, clip->x + clip->width);
        const float cy0 = std::max(y0, clip->y), cy1 = std::min(y1, clip->y + clip->height);
        if (!(cx1 > cx0) || !(cy1 > cy0)) return;
        // For a quad from x = 0 to 100 with u from 0 to 1, a clip starting at 25 gives u = 0.25.
        // The test above ensures x1 > x0, so the divisor is not zero.
        auto u = [&](float x) { return u0 + (u1 - u0) * (x - x0) / (x1 - x0); };
        auto v = [&](float y) { return vBottom + (vTop - vBottom) * (y - y0) / (y1 - y0); };
        // The rectangle starts at the upper edge cy1, because v grows downwards while y grows
        // upwards.
        const Rect cut{u(cx0), v(cy1), u(cx1) - u(cx0), v(cy0) - v(cy1)};
        context.DrawQuad(texture, {Vector2{cx0, cy0}, Vector2{cx1, cy0}, Vector2{cx1, cy1}, Vector2{cx0, cy1}}, cut,
                         color);
        return;
    }
    DrawConvexClipped(context, texture,
                      {{corners[0], {u0, vBottom}, color},
                       {corners[1], {u1, vBottom}, color},
                       {corners[2], {u1, vTop}, color},
                       {corners[3], {u0, vTop}, color}},
                      clip);
}

} // namespace Engine::UI
