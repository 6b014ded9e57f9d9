#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class PartialRedraw;
class RenderContext;
class WorldRenderable;

// Draws the frame with an SDL renderer (a window's or a software one on a surface): clears with the main
// camera's background (black without a camera), draws the world's renderables by sorting layer, order in
// layer and creation, then the root UI canvases by sort order.
class SdlRenderer final : public Renderer {
public:
    // Takes ownership of the SDL renderer and destroys it (after freeing the textures made on it).
    // softwareTarget: the surface a software renderer made with SDL_CreateSoftwareRenderer draws on (a window's
    // software renderer finds its surface itself).
    explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void RenderFrame() override;
    void Present() override;
    std::optional<Image> ReadPixels() override;
    // Where the frame is the UI's reference size (OWN_SIZE_FRAME), pictures are drawn at their own size: their
    // copy in the renderer's format is made. At other sizes they are drawn stretched, made at the drawing's own
    // size, so only what does not depend on it is done (the opacity scan and the generation).
    void PrepareAhead(Texture& texture) override;
    static constexpr int OWN_SIZE_FRAME_WIDTH = 1920, OWN_SIZE_FRAME_HEIGHT = 1080;

    SDL_Renderer* Native() const { return m_Renderer; }
    // Drawable size in pixels.
    Vector2 OutputSize() const;
    // One line naming the SDL renderer, whether it draws on graphics hardware and whether presenting waits
    // for the display's refresh, e.g. "opengl (llvmpipe), not accelerated, vsync on".
    std::string Describe() const { return Describe(m_Renderer); }
    static std::string Describe(SDL_Renderer* renderer);
    // Whether the renderer draws on graphics hardware (SDL's flag, corrected for software OpenGL drivers).
    static bool IsAccelerated(SDL_Renderer* renderer);
    // The surface a software renderer draws on (nullptr for others), which our triangle filler draws on too.
    SDL_Surface* SoftwareTarget() const;
    // Size of the picture drawn: the viewport (a window keeps a 16:9 picture inside black bars), else the
    // whole output. Screen-space drawing and ReadPixels use it.
    Vector2 FrameSize() const;
    // Triangle lists drawn in the last frame.
    int LastDrawCalls() const { return m_LastDrawCalls; }
    // On a software renderer, draw each frame again only where it differs from the one before
    // (PartialRedraw); off by default, because whoever else draws on the surface between frames (a benchmark,
    // a test) would see their pixels kept. Other renderers always draw the whole frame.
    void SetRedrawOnlyChanges(bool on) override;
    // What the last frame drew with redrawing only changes on; nullptr when it is off.
    const PartialRedraw* Redraw() const { return m_Redraw.get(); }
    // A software renderer on a window shows only the rectangles a frame drawn again only where it changed has
    // drawn (the display copies less); this makes the next Present show the whole window, for when the
    // window's pixels on the display were lost (another window over it, shown again).
    void PresentWholeNext() { m_PresentWhole = true; }
    // Whether the last Present showed the whole window (or had no window's rectangles to choose).
    bool LastPresentWhole() const { return m_LastPresentWhole; }

private:
    void DrawScene(RenderContext& context);

    SDL_Renderer* m_Renderer;
    SDL_Surface* m_SoftwareTarget = nullptr;
    int m_LastDrawCalls = 0;
    std::unique_ptr<PartialRedraw> m_Redraw;
    bool m_LastFramePartial = false; // the last RenderFrame drew only the changed rectangles of m_Redraw
    bool m_PresentWhole = true;
    bool m_LastPresentWhole = true;
    std::vector<SDL_Rect> m_PresentRects;    // Present's, kept so a frame allocates none
    std::vector<WorldRenderable*> m_Visible; // DrawScene's list, kept so a frame allocates none
};

} // namespace Engine
