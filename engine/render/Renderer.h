#pragma once
#include <optional>

#include "engine/render/Image.h"

namespace Engine {

class Texture;

// Draws a frame of the world. The platform owns the concrete renderer (a window's, or an offscreen one).
class Renderer {
public:
    virtual ~Renderer() = default;
    // Frame step 8: the world by sorting layer and order in layer, then the UI canvases.
    virtual void RenderFrame() = 0;
    virtual void Present() = 0;
    // Pixels of the frame last drawn, rows top to bottom; empty when they cannot be read.
    virtual std::optional<Image> ReadPixels() = 0;
    // Draw a frame again only where it differs from the last one, where the renderer can (the game's frame
    // loop asks for it); the whole frame every time otherwise.
    virtual void SetRedrawOnlyChanges(bool) {}
    // Makes, ahead of a picture's first drawing, what that drawing would make (for pictures decoded before the
    // scene that shows them opens).
    virtual void PrepareAhead(Texture&) {}
};

} // namespace Engine
