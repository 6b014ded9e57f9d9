#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PartialRedraw.h"
#include "engine/render/RenderContext.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderable.h"

namespace Engine {

namespace {
// The negated test also sends NaN to 0, which a plain channel <= 0 would let through to an
// undefined cast. Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<Uint8>(channel * 255.0f + 0.5f);
}

// An exception from one item is logged with its object's name and goes no further, so the items
// after it are still drawn.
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : m_Renderer(renderer), m_SoftwareTarget(softwareTarget) {}

SDL_Surface* SdlRenderer::SoftwareTarget() const {
    if (m_SoftwareTarget) return m_SoftwareTarget;
    SDL_RendererInfo info;
    if (!m_Renderer || SDL_GetRendererInfo(m_Renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return nullptr;
    // SDL's software renderer on a window draws on the window's surface (made again when the window is resized).
    SDL_Window* window = SDL_RenderGetWindow(m_Renderer);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

void SdlRenderer::SetRedrawOnlyChanges(bool on) {
    // Asking again while it is on keeps the existing PartialRedraw and what it holds; switching
    // off discards it, so the next switch on starts with a new one.
    if (on && !m_Redraw) m_Redraw = std::make_unique<PartialRedraw>();
    if (!on) m_Redraw.reset();
}

SdlRenderer::~SdlRenderer() {
    if (!m_Renderer) return;
    // Must come before the renderer is destroyed: SDL_DestroyRenderer frees the renderer's
    // textures itself, so releasing them afterwards would use dead handles.
    Texture::ReleaseAllOn(m_Renderer);
    SDL_DestroyRenderer(m_Renderer);
}

namespace {
// The OpenGL driver's own name (e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"); empty when not OpenGL.
std::string OpenGlDriver(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that accepts "opengles2" as well as "opengl".
    if (std::string(info.name).rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    // Looked up at run time, so nothing here links against OpenGL; a missing function or a null
    // answer ends as an empty name.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* driver = get ? get(GL_RENDERER_NAME) : nullptr;
    return driver ? reinterpret_cast<const char*>(driver) : "";
}
} // namespace

bool SdlRenderer::IsAccelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) return false;
    // SDL calls every OpenGL renderer accelerated; a software GL driver is not.
    const std::string driver = OpenGlDriver(renderer);
    // Matched as substrings, because driver names carry versions and other details around these
    // words.
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (driver.find(soft) != std::string::npos) return false;
    return true;
}

std::string SdlRenderer::Describe(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "no renderer";
    std::string name = info.name ? info.name : "unknown";
    if (const std::string driver = OpenGlDriver(renderer); !driver.empty()) name += " (" + driver + ")";
    // A renderer drawing into memory (headless) presents to no display, and SDL's software renderer never
    // waits for one, whatever their flags say.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0 &&
                       SDL_RenderGetWindow(renderer) != nullptr;
    return name + (IsAccelerated(renderer) ? ", accelerated" : ", not accelerated") +
           (vsync ? ", vsync on" : ", vsync off");
}

Vector2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    // A failed query resets both numbers, so callers see 0 x 0 and never a half-written size; a
    // null renderer gives the same.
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
    const bool letterboxed = size != OutputSize();
    auto beginWhole = [&](RenderContext& context) {
        if (letterboxed) {
            // Clearing ignores the viewport: the bars around the picture are cleared black, then the picture's area.
            SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
            SDL_RenderClear(m_Renderer);
            SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_Renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
            SDL_RenderFillRect(m_Renderer, nullptr); // the viewport
        }
        // Untextured geometry (plain UI rectangles) blends with the draw blend mode.
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        // Unless letterboxed, the clear waits for the first draw: under an opaque full-screen background it is
        // needless.
        if (!letterboxed) context.ClearBeforeFirstDraw(background);
    };
    SDL_Surface* target = SoftwareTarget();
    RenderContext context(m_Renderer, size, target);
    m_LastFramePartial = false;
    if (m_Redraw && target && target->format->BytesPerPixel == 4) {
        SDL_Rect viewport{};
        SDL_RenderGetViewport(m_Renderer, &viewport);
        const PartialRedraw::Setting setting{
            target, target->w, target->h,
            PixelBox{viewport.x, viewport.y, viewport.x + viewport.w, viewport.y + viewport.h}, background};
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        m_Redraw->Draw(
            context, setting, [this](RenderContext& c) { DrawScene(c); }, [&] { beginWhole(context); });
        m_LastFramePartial = !m_Redraw->Last().whole;
    } else {
        beginWhole(context);
        DrawScene(context);
        context.Finish();
    }
    m_LastDrawCalls = context.DrawCalls();
}

// Without a main camera the world is skipped, but the screen pass still runs, so the UI shows on
// its own.
void SdlRenderer::DrawScene(RenderContext& context) {
    if (Camera* camera = Camera::Main()) {
        std::vector<WorldRenderable*>& visible = m_Visible;
        visible.clear();
        for (WorldRenderable* r : WorldRenderable::All())
            if (r->IsActiveAndEnabled() && !r->IsDestroyed()) visible.push_back(r);
        // The layer decides before the order, so layer 0 with order 5 is drawn beneath layer 1
        // with order -3. std::sort does not keep equal items in place; the creation index settles
        // ties, which would otherwise be free to swap between frames and flicker.
        std::sort(visible.begin(), visible.end(), [](const WorldRenderable* a, const WorldRenderable* b) {
            const int la = a->SortingLayerIndex(), lb = b->SortingLayerIndex();
            if (la != lb) return la < lb;
            if (a->OrderInLayer() != b->OrderInLayer()) return a->OrderInLayer() < b->OrderInLayer();
            return a->CreationIndex() < b->CreationIndex();
        });
        context.UseWorldSpace(*camera);
        for (WorldRenderable* r : visible) {
            context.SetSource(r);
            Guarded(*r, "a renderable", [&] { r->Draw(context); });
        }
        // Cleared so that what the screen pass draws is not put down to the last renderable.
        context.SetSource(nullptr);
    }
    context.UseScreenSpace();
    if (ScreenPass pass = CurrentScreenPass()) pass(context);
}

void SdlRenderer::PrepareAhead(Texture& texture) {
    const Vector2 size = FrameSize();
    if (m_Renderer && size.x == OWN_SIZE_FRAME_WIDTH && size.y == OWN_SIZE_FRAME_HEIGHT)
        texture.Prepare(m_Renderer);
    else
        texture.PrepareForPixelDrawing();
}

void SdlRenderer::Present() {
    if (!m_Renderer) return;
    SDL_Window* window = SDL_RenderGetWindow(m_Renderer);
    m_LastPresentWhole = m_PresentWhole || !m_LastFramePartial || !window || m_SoftwareTarget || !m_Redraw;
    m_PresentWhole = false;
    if (m_LastPresentWhole) {
        SDL_RenderPresent(m_Renderer);
        return;
    }
    // SDL's software renderer presents by copying its whole window surface to the display (SDL_RenderPresent
    // does nothing else for it): a 3840x2160 window is 33 MB a frame for the display to take in. Only what
    // the frame drew again is shown instead; the rest of the window already shows the same pixels.
    SDL_RenderFlush(m_Renderer);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(m_Renderer, &viewport);
    m_PresentRects.clear();
    for (const PixelBox& area : m_Redraw->Last().areas)
        m_PresentRects.push_back({viewport.x + area.x0, viewport.y + area.y0, area.x1 - area.x0, area.y1 - area.y0});
    if (m_PresentRects.empty()) return; // nothing changed
    if (SDL_UpdateWindowSurfaceRects(window, m_PresentRects.data(), static_cast<int>(m_PresentRects.size())) != 0) {
        // Shown whole next time instead (one line: a display that refuses rectangles refuses each frame's).
        static bool reported = false;
        if (!reported) Log::Error(std::string("Showing the changed rectangles failed: ") + SDL_GetError());
        reported = true;
        m_PresentWhole = true;
    }
}

// Call it after RenderFrame and before Present, since SDL leaves the back buffer's contents
// undefined once presented.
std::optional<Image> SdlRenderer::ReadPixels() {
    const Vector2 size = FrameSize(); // reading without a rectangle reads the viewport
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (!m_Renderer || w <= 0 || h <= 0) return std::nullopt;
    Image image(w, h, PixelFormat::RGBA8);
    // RGBA32 means the bytes R, G, B, A in memory on any endianness, matching RGBA8. Rows are
    // packed without padding: 1280 pixels take 5120 bytes.
    if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes().data(), w * 4) != 0) {
        Log::Error(std::string("Reading the frame's pixels failed: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

} // namespace Engine
