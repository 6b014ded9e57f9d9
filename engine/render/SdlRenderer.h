#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;

namespace Engine {

// Draws the frame with an SDL renderer (a window's or a software one on a surface): clears with the main
// camera's background (black without a camera), draws the world's renderables by sorting layer, order in
// layer and creation, then the root UI canvases by sort order.
class SdlRenderer final : public Renderer {
public:
    // Takes ownership of the SDL renderer and destroys it (after freeing the textures made on it).
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void RenderFrame() override;
    void Present() override;
    std::optional<Image> ReadPixels() override;

    SDL_Renderer* Native() const { return m_Renderer; }
    // Drawable size in pixels.
    Vector2 OutputSize() const;
    // Size of the picture drawn: the viewport (a window keeps a 16:9 picture inside black bars), else the
    // whole output. Screen-space drawing and ReadPixels use it.
    Vector2 FrameSize() const;
    // Triangle lists drawn in the last frame.
    int LastDrawCalls() const { return m_LastDrawCalls; }

private:
    SDL_Renderer* m_Renderer;
    int m_LastDrawCalls = 0;
};

} // namespace Engine
