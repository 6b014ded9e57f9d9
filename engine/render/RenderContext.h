#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelBox.h"
#include "engine/render/SoftwareTriangles.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Texture;

namespace Engine {

class Camera;
class DrawRecord;
class Texture;

// One corner of a triangle: position in the context's current space, texture coordinate (0..1, v down) and
// a tint multiplied with the texture (not premultiplied).
struct RenderVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
};

// What renderables may draw with during a frame. Positions are in the current space: the world seen
// through a camera while the world is drawn, screen pixels (origin bottom left) while the UI is drawn.
class RenderContext {
public:
    // softwareTarget: the surface a software renderer draws on, when known; triangles are then filled by our
    // own filler (SoftwareTriangles.h) instead of SDL's.
    RenderContext(SDL_Renderer* renderer, Vector2 outputSize, SDL_Surface* softwareTarget = nullptr);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // The screen is cleared to this colour before the first draw, unless that draw is an opaque copy covering
    // the whole screen (a background), which makes the clear needless. Finish does it when nothing was drawn.
    void ClearBeforeFirstDraw(Color color);
    void Finish() { ClearIfPending(); }

    void UseWorldSpace(const Camera& camera);
    void UseScreenSpace();
    // Current space -> screen pixels given directly (a recorded command drawn again).
    void UseView(const Affine& view) { m_View = view; }
    // Current space -> screen pixels (origin bottom left).
    const Affine& View() const { return m_View; }
    Vector2 OutputSize() const { return m_OutputSize; }

    // A textured triangle list; texture nullptr draws the vertex colours only. Indices must point into
    // vertices (a bad list is refused with a log line). Lists wholly off the screen are skipped.
    void DrawTriangles(Texture* texture, std::span<const RenderVertex> vertices, std::span<const int> indices);
    // corners: bottom left, bottom right, top right, top left; uv: the texture rectangle (x = u of the left
    // edge, y = v of the top edge, v down) drawn onto them. A quad that lands upright on the screen with the
    // picture along the screen's axes is drawn as a rectangle copy (the renderer's fastest path; an opaque
    // picture with an opaque tint is copied without blending); any other goes through DrawTriangles.
    void DrawQuad(Texture* texture, const std::array<Vector2, 4>& corners, Rect uv, Color color);

    // While a record is set, DrawTriangles and DrawQuad add their command to it (with the view of the moment)
    // instead of drawing; nullptr draws again. A texture is prepared when recorded, so its Generation tells
    // what it will show.
    void RecordInto(DrawRecord* record);
    // The object whose drawing follows, for the record (a world renderable, a UI graphic); nullptr for none.
    void SetSource(const void* source);
    // Drawing and the clear stay inside this rectangle of the frame (pixels, origin top left); nullptr for the
    // whole frame. For the software renderer, which keeps the last frame's pixels: the frame is drawn again
    // only where it changed.
    void SetClip(const PixelBox* clip);

    SDL_Renderer* Native() const { return m_Renderer; }
    // Triangle lists and rectangle copies handed to SDL since the context was made (skipped ones do not
    // count), and the rectangle copies among them.
    int DrawCalls() const { return m_DrawCalls; }
    int RectangleCopies() const { return m_RectangleCopies; }

private:
    // A texture met while recording, made ready for the generation the record hashes.
    void PrepareRecorded(Texture& texture);
    void ClipToGuardBand();
    void SeparateWronglyCopiedPairs();
    void ClearIfPending();
    // The software target's viewport and the rectangle of it drawing keeps to (the clip within it); false when
    // nothing of the frame may be drawn.
    bool TargetArea(SDL_Rect& viewport, SDL_Rect& clip) const;
    bool FillOnTarget(Texture* texture, std::span<const RenderVertex> vertices, std::span<const int> indices);
    bool CopyRectangle(Texture* texture, const std::array<Vector2, 4>& corners, Rect uv, Color color);
    // CopyRectangle without a texture: the colour over `target`, which clears nothing when it covers the screen
    // opaquely.
    void FillRectangle(const SDL_FRect& target, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool coversScreen);
    // On the software renderer, the texture stretched once to the target's whole pixels (source becomes all of
    // it); none where SDL's own copy serves (the same size, or beyond twice the output).
    SDL_Texture* StretchedCopy(Texture& texture, const SDL_FRect& target, SDL_Rect& source);
    // A translucent colour over `target` (screen pixels, origin top left) on the software surface by our own pass
    // instead of SDL's blended fill, with the same pixels; false when it cannot (no software surface, scaled
    // drawing, an unusual pixel format) and SDL should.
    bool BlendColorOnTarget(const SDL_FRect& target, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    SDL_Renderer* m_Renderer;
    bool m_Software = false;
    SDL_Surface* m_Target = nullptr;
    Vector2 m_OutputSize;
    Affine m_View;
    // Working lists of one DrawTriangles call, kept for the process rather than the context (a context lasts one
    // frame; drawing happens on one thread, one call at a time), so a frame allocates nothing once they have
    // grown to its largest list.
    std::vector<SDL_Vertex>& m_Scratch; // this call's vertices in SDL pixels, then any made by clipping
    std::vector<int>& m_Indices;
    std::vector<SoftwareVertex>& m_Soft;
    int m_DrawCalls = 0;
    int m_RectangleCopies = 0;
    bool m_ClearPending = false;
    Color m_ClearColor;
    DrawRecord* m_Record = nullptr;
    bool m_Clipped = false;
    PixelBox m_Clip;
};

} // namespace Engine
