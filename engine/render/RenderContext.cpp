#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/SoftwareColorFill.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
// Triangles reaching further than this many pixels beyond the screen are cut at that border first: SDL's
// software rasteriser overflows on coordinates a few thousand pixels out, and nothing out there is seen.
constexpr float GUARD_BAND = 64;

// A context is made for every frame drawn: the number of the frame, for Texture::PrepareScaled.
uint64_t g_ContextsMade = 0;

Uint8 ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(channel * 255.0f));
}

Uint8 Mix(Uint8 a, Uint8 b, float t) {
    return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    return SDL_Vertex{
        {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
        {Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t), Mix(a.color.b, b.color.b, t),
         Mix(a.color.a, b.color.a, t)},
        {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// One side of the guard rectangle: keeps the points where sign * (coordinate - limit) <= 0.
struct ClipEdge {
    bool vertical; // compares x when true, y otherwise
    float limit;
    float sign;
    float Distance(const SDL_Vertex& v) const { return sign * ((vertical ? v.position.x : v.position.y) - limit); }
};

// Sutherland-Hodgman: the part of a convex polygon inside one edge.
void ClipPolygon(const std::vector<SDL_Vertex>& in, const ClipEdge& edge, std::vector<SDL_Vertex>& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % in.size()];
        const float da = edge.Distance(a), db = edge.Distance(b);
        if (da <= 0) out.push_back(a);
        if ((da <= 0) != (db <= 0)) out.push_back(Lerp(a, b, da / (da - db)));
    }
}

// SDL's software renderer copies two triangles that make an axis-aligned rectangle on the screen as one
// rectangle, assuming the texture runs along the screen's axes; when it runs across them (a quarter turn,
// or a mesh squeezed that way) the copy comes out wrong. Triangles that could be taken for such a
// rectangle but are not mapped straight must reach it one at a time.
bool MightBeCopiedWrongly(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    auto axisAligned = [](const SDL_FPoint& p, const SDL_FPoint& q) { return p.x == q.x || p.y == q.y; };
    const int straightEdges =
        axisAligned(a.position, b.position) + axisAligned(b.position, c.position) + axisAligned(c.position, a.position);
    if (straightEdges < 2) return false;
    // Screen position as a linear function of the texture coordinate: solve for d(x, y) / d(u, v).
    const float du1 = b.tex_coord.x - a.tex_coord.x, dv1 = b.tex_coord.y - a.tex_coord.y;
    const float du2 = c.tex_coord.x - a.tex_coord.x, dv2 = c.tex_coord.y - a.tex_coord.y;
    const float det = du1 * dv2 - du2 * dv1;
    if (det == 0) return true;
    const float dx1 = b.position.x - a.position.x, dy1 = b.position.y - a.position.y;
    const float dx2 = c.position.x - a.position.x, dy2 = c.position.y - a.position.y;
    const float dxdu = (dx1 * dv2 - dx2 * dv1) / det, dxdv = (dx2 * du1 - dx1 * du2) / det;
    const float dydu = (dy1 * dv2 - dy2 * dv1) / det, dydv = (dy2 * du1 - dy1 * du2) / det;
    const float straight = std::abs(dxdu) + std::abs(dydv), crossed = std::abs(dxdv) + std::abs(dydu);
    return crossed > straight * 1e-3f;
}
} // namespace

namespace {
struct TriangleLists {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<SoftwareVertex> soft;
};
TriangleLists& SharedTriangleLists() {
    // Never destroyed: a context may be made during static destruction (a test's last frame).
    static auto* lists = new TriangleLists();
    return *lists;
}
} // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, Vector2 outputSize, SDL_Surface* softwareTarget)
    : m_Renderer(renderer), m_OutputSize(outputSize), m_Scratch(SharedTriangleLists().vertices),
      m_Indices(SharedTriangleLists().indices), m_Soft(SharedTriangleLists().soft) {
    ++g_ContextsMade;
    Texture::FreeIdleMovingCopies(g_ContextsMade);
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) m_Software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (m_Software) m_Target = softwareTarget;
}

bool RenderContext::TargetArea(SDL_Rect& viewport, SDL_Rect& clip) const {
    // SDL draws inside its viewport (a letterboxed window's picture); so do we.
    viewport = {0, 0, m_Target->w, m_Target->h};
    SDL_RenderGetViewport(m_Renderer, &viewport);
    if (viewport.w <= 0 || viewport.h <= 0) viewport = {0, 0, m_Target->w, m_Target->h};
    clip = viewport;
    if (!m_Clipped) return true;
    const SDL_Rect inside{viewport.x + m_Clip.x0, viewport.y + m_Clip.y0, m_Clip.x1 - m_Clip.x0, m_Clip.y1 - m_Clip.y0};
    return SDL_IntersectRect(&viewport, &inside, &clip);
}

bool RenderContext::FillOnTarget(Texture* texture, std::span<const RenderVertex> vertices,
                                 std::span<const int> indices) {
    if (!m_Target) return false;
    if (texture && texture->Pixels().Format() != PixelFormat::RGBA8) return false;
    m_Soft.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const RenderVertex& v = vertices[i];
        const Vector3 screen = m_View.Point({v.position.x, v.position.y, 0});
        m_Soft[i] = {screen.x,
                     m_OutputSize.y - screen.y,
                     std::clamp(v.uv.x, 0.0f, 1.0f),
                     std::clamp(v.uv.y, 0.0f, 1.0f),
                     ToByte(v.color.r),
                     ToByte(v.color.g),
                     ToByte(v.color.b),
                     ToByte(v.color.a)};
    }
    // What SDL has queued lies below these triangles.
    SDL_RenderFlush(m_Renderer);
    SDL_Rect viewport, clip;
    if (!TargetArea(viewport, clip)) return true;
    // The filler also keeps to the surface's own clip, which SDL leaves as its last command had it; ours is
    // the one that counts, and SDL's is put back for SDL.
    SDL_Rect sdlClip;
    SDL_GetClipRect(m_Target, &sdlClip);
    SDL_SetClipRect(m_Target, nullptr);
    const bool drawn = DrawSoftwareTriangles(m_Target, viewport.x, viewport.y, clip.x, clip.y, clip.w, clip.h,
                                             texture ? &texture->Pixels() : nullptr, m_Soft, indices,
                                             texture ? texture->Generation() : 0);
    SDL_SetClipRect(m_Target, &sdlClip);
    if (!drawn) return false;
    ++m_DrawCalls;
    return true;
}

bool RenderContext::BlendColorOnTarget(const SDL_FRect& target, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!m_Target || m_Target->format->BytesPerPixel != 4) return false;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(m_Renderer, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) return false;
    const SDL_PixelFormat& f = *m_Target->format;
    SDL_RenderFlush(m_Renderer); // what SDL has queued lies below
    SDL_Rect viewport, clip;
    if (!TargetArea(viewport, clip)) return true;
    SDL_Rect surfaceBounds{0, 0, m_Target->w, m_Target->h};
    if (!SDL_IntersectRect(&clip, &surfaceBounds, &clip)) return true;
    if (a == 0) return true;
    // Whole pixels cut as SDL cuts a filled rectangle: truncated, at least one pixel, from the viewport's corner.
    const SDL_Rect rect{static_cast<int>(target.x) + viewport.x, static_cast<int>(target.y) + viewport.y,
                        std::max(static_cast<int>(target.w), 1), std::max(static_cast<int>(target.h), 1)};
    const bool locked = SDL_MUSTLOCK(m_Target) && SDL_LockSurface(m_Target) == 0;
    if (SDL_MUSTLOCK(m_Target) && !locked) return false;
    const SoftwareFill::Target surface = SoftwareFill::TargetOf(*m_Target, clip);
    const bool packed = f.Rshift % 8 == 0 && f.Gshift % 8 == 0 && f.Bshift % 8 == 0 &&
                        (!surface.alpha || f.Ashift % 8 == 0) && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 &&
                        (!surface.alpha || f.Aloss == 0);
    if (packed) SoftwareFill::BlendColorRectangle(surface, rect, r, g, b, a);
    if (locked) SDL_UnlockSurface(m_Target);
    if (!packed) return false;
    ++m_DrawCalls, ++m_RectangleCopies;
    return true;
}

RenderContext::~RenderContext() = default;

void RenderContext::ClearBeforeFirstDraw(Color color) {
    m_ClearPending = m_Renderer != nullptr;
    m_ClearColor = color;
}

void RenderContext::ClearIfPending() {
    if (!m_ClearPending) return;
    m_ClearPending = false;
    // The screen is opaque whatever alpha the colour has, so screenshots are too.
    SDL_SetRenderDrawColor(m_Renderer, ToByte(m_ClearColor.r), ToByte(m_ClearColor.g), ToByte(m_ClearColor.b), 255);
    if (m_Clipped) {
        // Clearing ignores the clip; filling the viewport keeps to it.
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(m_Renderer, nullptr);
    } else {
        SDL_RenderClear(m_Renderer);
    }
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

void RenderContext::RecordInto(DrawRecord* record) { m_Record = record; }

void RenderContext::PrepareRecorded(Texture& texture) {
    // On a software target whether a command needs a GPU copy (SDL draws it) or none (our filler draws from the
    // pixels) shows only when it is drawn; the record only takes up the dirty marks for the generation.
    if (m_Target)
        texture.PrepareForPixelDrawing();
    else
        texture.Prepare(m_Renderer);
}

void RenderContext::SetSource(const void* source) {
    if (m_Record) m_Record->SetSource(source);
}

void RenderContext::SetClip(const PixelBox* clip) {
    if (!m_Renderer) return;
    m_Clipped = clip && !clip->Empty();
    if (!m_Clipped) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    m_Clip = *clip;
    const SDL_Rect rect{clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
    SDL_RenderSetClipRect(m_Renderer, &rect);
}

void RenderContext::UseWorldSpace(const Camera& camera) { m_View = camera.WorldToScreenMatrix(m_OutputSize); }

void RenderContext::UseScreenSpace() { m_View = Affine{}; }

void RenderContext::DrawTriangles(Texture* texture, std::span<const RenderVertex> vertices,
                                  std::span<const int> indices) {
    if (!m_Renderer || vertices.empty()) return;
    if (m_Record) {
        if (texture) PrepareRecorded(*texture);
        m_Record->AddTriangles(texture, m_View, m_OutputSize.y, vertices, indices);
        return;
    }
    const int count = static_cast<int>(vertices.size());
    const bool badIndex = std::any_of(indices.begin(), indices.end(), [count](int i) { return i < 0 || i >= count; });
    const bool wholeTriangles = indices.empty() ? count % 3 == 0 : indices.size() % 3 == 0;
    if (badIndex || !wholeTriangles) {
        Log::Error("A triangle list with " + std::to_string(indices.size()) + " indices into " + std::to_string(count) +
                   " vertices was refused");
        return;
    }
    SDL_Texture* native = nullptr;
    if (texture && m_Target) {
        texture->PrepareForPixelDrawing();
    } else if (texture) {
        native = texture->Prepare(m_Renderer);
        if (!native) return;
    }
    // SDL pixels have the origin at the top left.
    const float height = m_OutputSize.y;
    m_Scratch.resize(vertices.size());
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const RenderVertex& v = vertices[i];
        const Vector3 screen = m_View.Point({v.position.x, v.position.y, 0});
        const float x = screen.x, y = height - screen.y;
        if (!std::isfinite(x) || !std::isfinite(y)) return; // a degenerate transform; nothing sensible to draw
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        const Vector2 uv = native ? texture->NativeUv(v.uv) : Vector2{0, 0};
        m_Scratch[i] = SDL_Vertex{
            {x, y}, {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)}, {uv.x, uv.y}};
    }
    if (maxX < 0 || maxY < 0 || minX > m_OutputSize.x || minY > height) return;
    ClearIfPending();
    if (FillOnTarget(texture, vertices, indices)) return;
    if (texture && !native) {
        native = texture->Prepare(m_Renderer);
        if (!native) return;
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vector2 uv = texture->NativeUv(vertices[i].uv);
            m_Scratch[i].tex_coord = {uv.x, uv.y};
        }
    }

    m_Indices.clear();
    if (indices.empty())
        for (int i = 0; i < count; ++i) m_Indices.push_back(i);
    else
        m_Indices.assign(indices.begin(), indices.end());
    const bool beyondGuard =
        minX < -GUARD_BAND || minY < -GUARD_BAND || maxX > m_OutputSize.x + GUARD_BAND || maxY > height + GUARD_BAND;
    if (beyondGuard) ClipToGuardBand();
    if (m_Indices.empty()) return;

    if (native) {
        // SDL's software renderer leaves the tint of its last rectangle copy on the texture; tints come from
        // the vertices here. Rectangle copies may have switched blending off.
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        if (m_Software) SeparateWronglyCopiedPairs();
    }
    const int result = SDL_RenderGeometry(m_Renderer, native, m_Scratch.data(), static_cast<int>(m_Scratch.size()),
                                          m_Indices.data(), static_cast<int>(m_Indices.size()));
    if (result != 0) {
        static bool reported = false;
        if (!reported) Log::Error(std::string("Drawing triangles failed: ") + SDL_GetError());
        reported = true;
        return;
    }
    ++m_DrawCalls;
}

void RenderContext::ClipToGuardBand() {
    const ClipEdge edges[4] = {
        {true, -GUARD_BAND, -1},
        {true, m_OutputSize.x + GUARD_BAND, 1},
        {false, -GUARD_BAND, -1},
        {false, m_OutputSize.y + GUARD_BAND, 1},
    };
    auto inside = [&](const SDL_Vertex& v) {
        return std::all_of(std::begin(edges), std::end(edges), [&](const ClipEdge& e) { return e.Distance(v) <= 0; });
    };
    std::vector<int> kept;
    kept.reserve(m_Indices.size());
    std::vector<SDL_Vertex> polygon, clipped;
    for (size_t t = 0; t + 2 < m_Indices.size(); t += 3) {
        const int a = m_Indices[t], b = m_Indices[t + 1], c = m_Indices[t + 2];
        if (inside(m_Scratch[a]) && inside(m_Scratch[b]) && inside(m_Scratch[c])) {
            kept.insert(kept.end(), {a, b, c});
            continue;
        }
        polygon = {m_Scratch[a], m_Scratch[b], m_Scratch[c]};
        for (const ClipEdge& edge : edges) {
            ClipPolygon(polygon, edge, clipped);
            polygon.swap(clipped);
        }
        if (polygon.size() < 3) continue;
        // The clipped part is convex: a fan from its first corner.
        const int first = static_cast<int>(m_Scratch.size());
        m_Scratch.insert(m_Scratch.end(), polygon.begin(), polygon.end());
        for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
            kept.insert(kept.end(), {first, first + i, first + i + 1});
    }
    m_Indices.swap(kept);
}

void RenderContext::SeparateWronglyCopiedPairs() {
    // SDL's software renderer takes two triangles in a row that share two corner indices and make an upright
    // rectangle for one rectangle copy. A triangle that could be taken so but is not mapped straight gets
    // corners of its own, so it is never paired: the list stays one submission.
    for (size_t t = 0; t + 2 < m_Indices.size(); t += 3) {
        int* corner = &m_Indices[t];
        if (!MightBeCopiedWrongly(m_Scratch[corner[0]], m_Scratch[corner[1]], m_Scratch[corner[2]])) continue;
        for (int k = 0; k < 3; ++k) {
            m_Scratch.push_back(m_Scratch[corner[k]]);
            corner[k] = static_cast<int>(m_Scratch.size()) - 1;
        }
    }
}

bool RenderContext::CopyRectangle(Texture* texture, const std::array<Vector2, 4>& corners, Rect uv, Color color) {
    // Screen pixels, origin top left.
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 q = m_View.Point({corners[i].x, corners[i].y, 0});
        p[i] = {q.x, m_OutputSize.y - q.y};
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
    }
    const bool upright = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x &&
                         p[0].x != p[1].x && p[0].y != p[3].y;
    if (!upright) return false;
    const float left = std::min(p[0].x, p[1].x), right = std::max(p[0].x, p[1].x);
    const float top = std::min(p[0].y, p[3].y), bottom = std::max(p[0].y, p[3].y);
    if (right < 0 || bottom < 0 || left > m_OutputSize.x || top > m_OutputSize.y) return true; // off the screen
    // Texture coordinates at the screen's left and top edges (corner 0 shows u0 and v1, corner 3 u0 and v0).
    const float u0 = uv.x, u1 = uv.x + uv.width, vTop = uv.y, vBottom = uv.y + uv.height;
    const float uLeft = p[0].x < p[1].x ? u0 : u1, uRight = p[0].x < p[1].x ? u1 : u0;
    const float vAtTop = p[3].y < p[0].y ? vTop : vBottom, vAtBottom = p[3].y < p[0].y ? vBottom : vTop;
    const bool flipX = uLeft > uRight, flipY = vAtTop > vAtBottom;
    if (m_Software && (flipX || flipY)) return false; // SDL's software mirror copy goes through spare surfaces
    const SDL_FRect target{left, top, right - left, bottom - top};
    const Uint8 r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
    const bool coversScreen = left <= 0 && top <= 0 && right >= m_OutputSize.x && bottom >= m_OutputSize.y;
    if (!texture) {
        FillRectangle(target, r, g, b, a, coversScreen);
        return true;
    }
    // On a software renderer a picture drawn at another size needs only its stretched copy: its GPU copy of
    // its own size is made when it is first drawn at that size (or while its drawn size is still moving).
    SDL_Texture* native = nullptr;
    if (m_Software && !texture->HasGpuCopy()) {
        texture->PrepareForPixelDrawing();
        texture->UseRenderer(m_Renderer);
    } else if (!(native = texture->Prepare(m_Renderer))) {
        return true;
    }
    if (coversScreen && a == 255 && texture->IsOpaque() && !flipX && !flipY) m_ClearPending = false;
    ClearIfPending();
    const int nativeW = texture->Width() + 2 * texture->Border(), nativeH = texture->Height() + 2 * texture->Border();
    const Vector2 a0 = texture->NativeUv({std::min(uLeft, uRight), std::min(vAtTop, vAtBottom)});
    const Vector2 a1 = texture->NativeUv({std::max(uLeft, uRight), std::max(vAtTop, vAtBottom)});
    // Whole texels, cut the way SDL cuts a rectangle it finds among triangles, so both paths agree.
    SDL_Rect source;
    source.x = static_cast<int>(a0.x * static_cast<float>(nativeW));
    source.y = static_cast<int>(a0.y * static_cast<float>(nativeH));
    source.w = static_cast<int>(a1.x * static_cast<float>(nativeW)) - source.x;
    source.h = static_cast<int>(a1.y * static_cast<float>(nativeH)) - source.y;
    if (source.w <= 0 || source.h <= 0) return true;
    const SDL_BlendMode blend = texture->IsOpaque() && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_Texture* drawn = m_Software ? StretchedCopy(*texture, target, source) : nullptr;
    if (!drawn) {
        if (!native && !(native = texture->Prepare(m_Renderer))) return true;
        drawn = native;
    }
    SDL_SetTextureColorMod(drawn, r, g, b);
    SDL_SetTextureAlphaMod(drawn, a);
    SDL_SetTextureBlendMode(drawn, blend);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const int result =
        flip ? SDL_RenderCopyExF(m_Renderer, drawn, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip))
             : SDL_RenderCopyF(m_Renderer, drawn, &source, &target);
    if (result != 0) {
        static bool reported = false;
        if (!reported) Log::Error(std::string("Copying a picture failed: ") + SDL_GetError());
        reported = true;
        return true;
    }
    ++m_DrawCalls, ++m_RectangleCopies;
    return true;
}

void RenderContext::FillRectangle(const SDL_FRect& target, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                                  bool coversScreen) {
    if (coversScreen && a == 255) m_ClearPending = false;
    ClearIfPending();
    if (a < 255 && BlendColorOnTarget(target, r, g, b, a)) return;
    SDL_SetRenderDrawBlendMode(m_Renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_Renderer, r, g, b, a);
    const int result = SDL_RenderFillRectF(m_Renderer, &target);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    if (result == 0) ++m_DrawCalls, ++m_RectangleCopies;
}

SDL_Texture* RenderContext::StretchedCopy(Texture& texture, const SDL_FRect& target, SDL_Rect& source) {
    // SDL's software renderer stretches a scaled copy through spare surfaces every time: copy a stretched
    // picture made once instead. SDL cuts the target to whole pixels the same way.
    const int w = static_cast<int>(target.w), h = static_cast<int>(target.h);
    const int border = texture.Border();
    SDL_Texture* drawn = nullptr;
    if ((w != source.w || h != source.h) && w > 0 && h > 0 && w <= 2 * static_cast<int>(m_OutputSize.x) &&
        h <= 2 * static_cast<int>(m_OutputSize.y)) {
        const Rect picture{static_cast<float>(source.x - border), static_cast<float>(source.y - border),
                           static_cast<float>(source.w), static_cast<float>(source.h)};
        if ((drawn = texture.PrepareScaled(m_Renderer, picture, w, h, g_ContextsMade))) source = {0, 0, w, h};
    } else if (w == source.w && h == source.h) {
        texture.DrawnAtOwnSize(g_ContextsMade);
    }
    return drawn;
}

void RenderContext::DrawQuad(Texture* texture, const std::array<Vector2, 4>& corners, Rect uv, Color color) {
    if (!m_Renderer) return;
    if (m_Record) {
        if (texture) PrepareRecorded(*texture);
        m_Record->AddQuad(texture, m_View, m_OutputSize.y, corners, uv, color);
        return;
    }
    if (CopyRectangle(texture, corners, uv, color)) return;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const RenderVertex vertices[4] = {
        {corners[0], {u0, v1}, color},
        {corners[1], {u1, v1}, color},
        {corners[2], {u1, v0}, color},
        {corners[3], {u0, v0}, color},
    };
    // Split along the diagonal that runs from the screen's top left to its bottom right when there is one:
    // SDL's software renderer then copies the quad as a rectangle (faster and exact) instead of filling two
    // triangles. Any split is the same to the other renderers.
    static constexpr int alongOneThree[6] = {0, 1, 3, 1, 2, 3};
    static constexpr int alongZeroTwo[6] = {0, 1, 2, 0, 2, 3};
    const Vector3 p0 = m_View.Point({corners[0].x, corners[0].y, 0}),
                  p2 = m_View.Point({corners[2].x, corners[2].y, 0});
    // Screen y grows upwards here: top left is (min x, max y).
    const bool zeroTwoIsThatDiagonal = (p0.x < p2.x) == (p0.y > p2.y);
    DrawTriangles(texture, vertices, zeroTwoIsThatDiagonal ? alongZeroTwo : alongOneThree);
}

} // namespace Engine
