/*
 * Runs the engine without a window: SDL's software renderer draws into a surface in memory, and
 * addresses to open are only recorded and logged. SetScreenSize builds surface and renderer as a
 * pair and swaps them in once both exist, so a refused or failed call leaves the old pair and size
 * in use.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"

namespace Engine {

HeadlessPlatform::HeadlessPlatform(int width, int height) {
    m_FontsAcquired = FontLibrary::Acquire();
    // The second size is tried only when the first fails. If both fail, GetRenderer returns null
    // and Application::RunFrame skips drawing.
    if (!SetScreenSize(width, height) && !SetScreenSize(1920, 1080))
        Log::Error("The headless platform has nothing to draw on; frames are not drawn");
}

HeadlessPlatform::~HeadlessPlatform() {
    // The renderer draws into the surface, so it has to go first; left to member destruction it
    // would outlive it.
    m_Renderer.reset();
    if (m_Surface) SDL_FreeSurface(m_Surface);
    if (m_FontsAcquired) FontLibrary::Release();
}

bool HeadlessPlatform::SetScreenSize(int width, int height) {
    // 16384 is far beyond any screen and keeps a surface under a gigabyte.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Warning("Headless screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Headless drawing surface could not be made: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* native = SDL_CreateSoftwareRenderer(surface);
    if (!native) {
        Log::Error(std::string("Headless software renderer could not be made: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    m_Renderer.reset(); // frees the textures made on the old renderer before the old surface goes
    if (m_Surface) SDL_FreeSurface(m_Surface);
    m_Surface = surface;
    m_Renderer = std::make_unique<SdlRenderer>(native, surface);
    m_Width = width;
    m_Height = height;
    return true;
}

void HeadlessPlatform::WaitForNextFrame() {
    // Without an interval the frames follow each other as fast as they can be run.
    if (m_Pacer.IsPacing()) m_Pacer.Wait(RealTimeSeconds());
}

double HeadlessPlatform::RealTimeSeconds() const {
    // A steady clock never runs backwards, which the differences taken by Application and the
    // pacer rely on.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

Vector2 HeadlessPlatform::ScreenSize() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }

Rect HeadlessPlatform::SafeArea() const { return m_SafeArea ? *m_SafeArea : Platform::SafeArea(); }

bool HeadlessPlatform::OpenCheckedURL(const std::string& url) {
    m_OpenedUrls.push_back(url);
    Log::Info("Headless: would open " + url);
    return true;
}

// Each successful SetScreenSize destroys the previous renderer, so fetch the pointer anew rather
// than keeping it across a size change.
Renderer* HeadlessPlatform::GetRenderer() { return m_Renderer.get(); }

} // namespace Engine
