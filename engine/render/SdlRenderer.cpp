#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderable.h"

namespace Engine {

namespace {
Uint8 ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<Uint8>(channel * 255.0f + 0.5f);
}

template <typename T> void Guarded(T& item, const char* what, auto&& draw) {
    try {
        draw();
    } catch (const std::exception& e) {
        Log::Error(std::string("Drawing ") + what + " on '" + item.gameObject().Name() + "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("Drawing ") + what + " on '" + item.gameObject().Name() + "' failed");
    }
}
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_Renderer(renderer) {}

SdlRenderer::~SdlRenderer() {
    if (!m_Renderer) return;
    Texture::ReleaseAllOn(m_Renderer);
    SDL_DestroyRenderer(m_Renderer);
}

Vector2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    if (m_Renderer && SDL_GetRendererOutputSize(m_Renderer, &w, &h) != 0) w = h = 0;
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlRenderer::FrameSize() const {
    SDL_Rect viewport{};
    if (m_Renderer) SDL_RenderGetViewport(m_Renderer, &viewport);
    if (viewport.w > 0 && viewport.h > 0) return {static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
    return OutputSize();
}

void SdlRenderer::RenderFrame() {
    if (!m_Renderer) return;
    const Vector2 size = FrameSize();
    Camera* camera = Camera::Main();
    // The screen is opaque whatever alpha the background colour has, so screenshots are too.
    const Color background = camera ? camera->BackgroundColor() : Color::Black();
    if (size != OutputSize()) {
        // Clearing ignores the viewport: the bars around the picture are cleared black, then the picture's area.
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
        SDL_RenderFillRect(m_Renderer, nullptr); // the viewport
    } else {
        SDL_SetRenderDrawColor(m_Renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
        SDL_RenderClear(m_Renderer);
    }
    // Untextured geometry (plain UI rectangles) blends with the draw blend mode.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);

    RenderContext context(m_Renderer, size);
    if (camera) {
        std::vector<WorldRenderable*> visible;
        for (WorldRenderable* r : WorldRenderable::All())
            if (r->IsActiveAndEnabled() && !r->IsDestroyed()) visible.push_back(r);
        std::sort(visible.begin(), visible.end(), [](const WorldRenderable* a, const WorldRenderable* b) {
            const int la = a->SortingLayerIndex(), lb = b->SortingLayerIndex();
            if (la != lb) return la < lb;
            if (a->OrderInLayer() != b->OrderInLayer()) return a->OrderInLayer() < b->OrderInLayer();
            return a->CreationIndex() < b->CreationIndex();
        });
        context.UseWorldSpace(*camera);
        for (WorldRenderable* r : visible) Guarded(*r, "a renderable", [&] { r->Draw(context); });
    }

    context.UseScreenSpace();
    if (ScreenPass pass = CurrentScreenPass()) pass(context);
    m_LastDrawCalls = context.DrawCalls();
}

void SdlRenderer::Present() {
    if (m_Renderer) SDL_RenderPresent(m_Renderer);
}

std::optional<Image> SdlRenderer::ReadPixels() {
    const Vector2 size = FrameSize(); // reading without a rectangle reads the viewport
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (!m_Renderer || w <= 0 || h <= 0) return std::nullopt;
    Image image(w, h, PixelFormat::RGBA8);
    if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes().data(), w * 4) != 0) {
        Log::Error(std::string("Reading the frame's pixels failed: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

} // namespace Engine
