#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
bool HasOpenableScheme(const std::string& url) {
    static const char* const schemes[] = {"http://", "https://", "mailto:", "market://", "itms-apps://"};
    std::string lower = url.substr(0, 16);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* scheme : schemes)
        if (lower.rfind(scheme, 0) == 0) return true;
    return false;
}
} // namespace

std::unique_ptr<Platform> CreateSdlPlatform(const SdlWindowSettings& settings) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    if (!platform->Open(settings)) return nullptr;
    return platform;
}

void SdlPlatform::UseWindowFormatForSoftwareDrawing(SDL_Renderer* native) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(native, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return;
    SDL_Surface* surface = SDL_GetWindowSurface(m_Window);
    if (!surface) return;
    // Blits between surfaces with the same colour masks take SDL's fast paths.
    const Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) Texture::SetNativeFormat(native, SDL_PIXELFORMAT_ARGB8888);
    if (format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888) Texture::SetNativeFormat(native, SDL_PIXELFORMAT_ABGR8888);
}

bool SdlPlatform::Open(const SdlWindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("The window cannot open: ") + SDL_GetError());
        return false;
    }
    m_VideoStarted = true;
    m_CounterStart = SDL_GetPerformanceCounter();
    m_CounterFrequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const int width = settings.width > 0 ? settings.width : 1280, height = settings.height > 0 ? settings.height : 720;
    m_Window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) {
        Log::Error(std::string("The window cannot open: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* native = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!native) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        native = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!native) {
        Log::Error(std::string("The window cannot open: no renderer: ") + SDL_GetError());
        return false;
    }
    // On a software OpenGL driver (no graphics hardware), SDL's own software renderer fed pictures in the
    // window's pixel format takes a fraction of the processor time per frame. SDL_RENDER_DRIVER still
    // chooses when set.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((!chosen || !*chosen) && !SdlRenderer::IsAccelerated(native)) {
        SDL_RendererInfo info;
        const bool alreadySoftware = SDL_GetRendererInfo(native, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        if (!alreadySoftware) {
            SDL_DestroyRenderer(native);
            // Otherwise SDL may show the window's surface through that same OpenGL driver.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            native = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
            if (!native) native = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!native) {
                Log::Error(std::string("The window cannot open: no renderer: ") + SDL_GetError());
                return false;
            }
        }
    }
    UseWindowFormatForSoftwareDrawing(native);
    SDL_RendererInfo chosenInfo;
    // SDL's software renderer may claim vsync, but presenting to a window surface never waits.
    if (SDL_GetRendererInfo(native, &chosenInfo) == 0 &&
        ((chosenInfo.flags & SDL_RENDERER_PRESENTVSYNC) == 0 || (chosenInfo.flags & SDL_RENDERER_SOFTWARE) != 0)) {
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(m_Window);
        const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
        m_FrameInterval = 1.0 / hz;
        Log::Info("Presenting does not wait for the display: frames paced to " + std::to_string(hz) + " Hz");
    }
    m_Renderer = std::make_unique<SdlRenderer>(native);
    m_FontsAcquired = FontLibrary::Acquire();
    RefreshDrawableSize();
    return true;
}

SdlPlatform::~SdlPlatform() {
    m_Renderer.reset();
    if (m_Window) SDL_DestroyWindow(m_Window);
    if (m_FontsAcquired) FontLibrary::Release();
    if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::RefreshDrawableSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    m_WindowSize = {static_cast<float>(w), static_cast<float>(h)};
    m_DrawableSize = m_Renderer ? m_Renderer->OutputSize() : m_WindowSize;
}

Vector2 SdlPlatform::FromWindowPoint(int x, int y) const {
    // Mouse events are in window points; on a high-DPI screen a point is several drawable pixels.
    const float sx = m_WindowSize.x > 0 ? m_DrawableSize.x / m_WindowSize.x : 1;
    const float sy = m_WindowSize.y > 0 ? m_DrawableSize.y / m_WindowSize.y : 1;
    return {static_cast<float>(x) * sx, m_DrawableSize.y - static_cast<float>(y) * sy};
}

Vector2 SdlPlatform::FromTouchPoint(float x, float y) const {
    return {x * m_DrawableSize.x, (1 - y) * m_DrawableSize.y};
}

int SdlPlatform::FingerNumber(int64_t touchId, int64_t fingerId, bool allocate) {
    const auto key = std::make_pair(touchId, fingerId);
    if (auto found = m_Fingers.find(key); found != m_Fingers.end()) return found->second;
    if (!allocate) return -1;
    std::set<int> used;
    for (const auto& [k, number] : m_Fingers) used.insert(number);
    int number = 0;
    while (used.count(number)) ++number;
    m_Fingers.emplace(key, number);
    return number;
}

void SdlPlatform::CancelAllPointers() {
    for (const auto& [key, number] : m_Fingers) Input::PointerCancel(number);
    m_Fingers.clear();
    if (m_MouseDown) Input::PointerCancel(0);
    m_MouseDown = false;
}

bool SdlPlatform::PollEvents() {
    RefreshDrawableSize();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!HandleEvent(event)) open = false;
    return open;
}

bool SdlPlatform::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshDrawableSize();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_TERMINATING:
        // The system took the screen away: no finger is still down for the game.
        CancelAllPointers();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            m_MouseDown = true;
            Input::PointerDown(0, FromWindowPoint(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && m_MouseDown) {
            m_MouseDown = false;
            Input::PointerUp(0, FromWindowPoint(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            const Vector2 position = FromWindowPoint(event.motion.x, event.motion.y);
            Input::MouseMove(position);
            if (m_MouseDown) Input::PointerMove(0, position);
        }
        break;
    case SDL_FINGERDOWN: {
        const int number = FingerNumber(event.tfinger.touchId, event.tfinger.fingerId, true);
        Input::PointerDown(number, FromTouchPoint(event.tfinger.x, event.tfinger.y));
        break;
    }
    case SDL_FINGERMOTION: {
        const int number = FingerNumber(event.tfinger.touchId, event.tfinger.fingerId, false);
        if (number >= 0) Input::PointerMove(number, FromTouchPoint(event.tfinger.x, event.tfinger.y));
        break;
    }
    case SDL_FINGERUP: {
        const int number = FingerNumber(event.tfinger.touchId, event.tfinger.fingerId, false);
        if (number >= 0) {
            Input::PointerUp(number, FromTouchPoint(event.tfinger.x, event.tfinger.y));
            m_Fingers.erase({event.tfinger.touchId, event.tfinger.fingerId});
        }
        break;
    }
    case SDL_KEYDOWN:
        if (!event.key.repeat &&
            (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
            Input::BackKey();
        break;
    default:
        break;
    }
    return true;
}

void SdlPlatform::WaitForNextFrame() {
    if (m_FrameInterval <= 0) return;
    const double now = RealTimeSeconds();
    // A frame that ran late starts the next interval from now rather than rushing to catch up.
    if (m_NextFrameAt <= now) {
        m_NextFrameAt = now + m_FrameInterval;
        return;
    }
    const double wait = m_NextFrameAt - now;
    SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    m_NextFrameAt += m_FrameInterval;
}

double SdlPlatform::RealTimeSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - m_CounterStart) / m_CounterFrequency;
}

std::vector<DisplayMode> SdlPlatform::SupportedResolutions() const {
    std::vector<DisplayMode> modes;
    const int display = std::max(SDL_GetWindowDisplayIndex(m_Window), 0);
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        const DisplayMode entry{mode.w, mode.h, mode.refresh_rate};
        // SDL lists a size once per pixel format.
        const bool seen = std::any_of(modes.begin(), modes.end(), [&](const DisplayMode& m) {
            return m.width == entry.width && m.height == entry.height && m.refreshRate == entry.refreshRate;
        });
        if (!seen) modes.push_back(entry);
    }
    return modes;
}

void SdlPlatform::SetKeepDisplayAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool SdlPlatform::IsKeepingDisplayAwake() const { return SDL_IsScreenSaverEnabled() == SDL_FALSE; }

bool SdlPlatform::OpenURL(const std::string& url) {
    if (!HasOpenableScheme(url)) {
        Log::Warning("Refused to open '" + url + "': only web and store addresses are opened");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

Renderer* SdlPlatform::GetRenderer() { return m_Renderer.get(); }

} // namespace Engine
