#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"

namespace Engine {


std::unique_ptr<Platform> CreateSdlPlatform(const SdlWindowSettings& settings) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    if (!platform->Open(settings)) return nullptr;
    return platform;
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

bool SdlPlatform::OpenCheckedURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

Renderer* SdlPlatform::GetRenderer() { return m_Renderer.get(); }

} // namespace Engine
