#include "engine/platform/SdlPlatform.h"

#include "engine/platform/DesktopLinkOpener.h"
#include "engine/platform/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Png.h"
#include "engine/platform/X11ScreenSaver.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

namespace Engine {

std::unique_ptr<Platform> CreateSdlPlatform(const SdlWindowSettings& settings, SdlOpenFailure* failure) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    const SdlOpenFailure opened = platform->Open(settings);
    if (failure) *failure = opened;
    if (opened != SdlOpenFailure::None) return nullptr;
    return platform;
}

namespace {
// The smallest window the game's picture is still usable in, in window points.
constexpr int MIN_WINDOW_WIDTH = 320, MIN_WINDOW_HEIGHT = 180;

// SDL falls back to these when there is no desktop; they open windows nobody can see.
bool ShowsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// True when SDL_VIDEODRIVER (the hint or the environment) names this driver, as tests and developers do.
bool AskedFor(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && driver && std::strstr(asked, driver) != nullptr;
}
} // namespace

void SdlPlatform::UseWindowFormatForSoftwareDrawing(SDL_Renderer* native) {
    SDL_RendererInfo info;
    // Does nothing unless the renderer is SDL's software one.
    if (SDL_GetRendererInfo(native, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return;
    SDL_Surface* surface = SDL_GetWindowSurface(m_Window);
    if (!surface) return;
    // Blits between surfaces with the same colour masks take SDL's fast paths.
    const Uint32 format = surface->format->format;
    // RGB888 here is a 32-bit format with an unused byte, and its colours sit where ARGB8888 has
    // them, so pictures can keep their alpha and still match the window. The BGR pair below works
    // the same way; other window formats leave the texture format alone.
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)
        Texture::SetNativeFormat(native, SDL_PIXELFORMAT_ARGB8888);
    if (format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888)
        Texture::SetNativeFormat(native, SDL_PIXELFORMAT_ABGR8888);
}

namespace {
// The display the window opens on: the one under the mouse pointer, else the first.
int DisplayForNewWindow() {
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    const SDL_Point pointer{x, y};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&pointer, &bounds)) return i;
    }
    return 0;
}

WindowRect PlaceNewWindow(const SdlWindowSettings& settings) {
    std::optional<std::pair<int, int>> requested;
    if (settings.width > 0 && settings.height > 0) requested = std::make_pair(settings.width, settings.height);
    const int display = DisplayForNewWindow();
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 && SDL_GetDisplayBounds(display, &usable) != 0) {
        // No display to measure: the size asked for, or 1280x720, centred by the window system.
        const auto [w, h] = requested.value_or(std::make_pair(1280, 720));
        return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), w, h};
    }
    const WindowRect place = PlaceWindow({usable.x, usable.y, usable.w, usable.h}, requested);
    if (requested && (place.width != requested->first || place.height != requested->second))
        Log::Info("Window " + std::to_string(requested->first) + "x" + std::to_string(requested->second) +
                  " is larger than the screen; opening it at " + std::to_string(place.width) + "x" +
                  std::to_string(place.height));
    return place;
}
} // namespace

SdlOpenFailure SdlPlatform::Open(const SdlWindowSettings& settings) {
    // Named before SDL starts: the desktop shows this name for the screen-saver inhibit and the sound.
    SDL_SetHint(SDL_HINT_APP_NAME, settings.title.c_str());
    SDL_SetHint(SDL_HINT_SCREENSAVER_INHIBIT_ACTIVITY_NAME, "Playing");
    // SDL would otherwise hold the screen saver off from its start on its own; SetKeepDisplayAwake decides.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Info(std::string("SDL's video did not start: ") + SDL_GetError());
        return SdlOpenFailure::NoDisplay;
    }
    m_VideoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (ShowsNothing(driver) && !AskedFor(driver)) {
        Log::Info(std::string("SDL's video found only its ") + driver + " driver, which shows nothing");
        return SdlOpenFailure::NoDisplay;
    }
    m_CounterStart = SDL_GetPerformanceCounter();
    m_CounterFrequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Sized and placed on the screen it opens on; a smaller request gets the smallest window.
    WindowRect place = PlaceNewWindow(settings);
    place.width = std::max(place.width, MIN_WINDOW_WIDTH);
    place.height = std::max(place.height, MIN_WINDOW_HEIGHT);
    const Uint32 fullscreen = settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    m_Window = SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.width, place.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
    if (!m_Window) {
        Log::Error(std::string("The window cannot open: ") + SDL_GetError());
        return SdlOpenFailure::Other;
    }
    if (!settings.iconFile.empty()) SetIcon(settings.iconFile);
    SDL_Renderer* native = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!native) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        native = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!native) {
        Log::Error(std::string("The window cannot open: no renderer: ") + SDL_GetError());
        return SdlOpenFailure::Other;
    }
    // On a software OpenGL driver (no graphics hardware), SDL's own software renderer fed pictures in the
    // window's pixel format takes a fraction of the processor time per frame. SDL_RENDER_DRIVER still
    // chooses when set.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((!chosen || !*chosen) && !SdlRenderer::IsAccelerated(native)) {
        SDL_RendererInfo info;
        const bool alreadySoftware =
            SDL_GetRendererInfo(native, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        if (!alreadySoftware) {
            SDL_DestroyRenderer(native);
            // Otherwise SDL may show the window's surface through that same OpenGL driver.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            native = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
            if (!native)
                native = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!native) {
                Log::Error(std::string("The window cannot open: no renderer: ") + SDL_GetError());
                return SdlOpenFailure::Other;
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
        const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                           ? mode.refresh_rate
                           : 60;
        m_Pacer = FramePacer(1.0 / hz);
        Log::Info("Presenting does not wait for the display: frames paced to " + std::to_string(hz) + " Hz");
    }
    m_Renderer = std::make_unique<SdlRenderer>(native);
    // Only now: making an OpenGL renderer may make the window again, without the limits set on the old one.
    SDL_SetWindowMinimumSize(m_Window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    m_FontsAcquired = FontLibrary::Acquire();
    RefreshDrawableSize();
    return SdlOpenFailure::None;
}

// Goes in reverse order of dependence: the renderer before the window it draws to, and SDL's video
// last. The checks let this also clean up after an Open that stopped halfway.
SdlPlatform::~SdlPlatform() {
    m_Renderer.reset();
    if (m_Window) SDL_DestroyWindow(m_Window);
    if (m_FontsAcquired) FontLibrary::Release();
    if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::SetIcon(const std::string& file) {
    std::optional<Image> icon = LoadPngFile(file);
    if (!icon) {
        Log::Warning("The window's icon " + file + " cannot be read; the system's icon is shown");
        return;
    }
    // The surface borrows the icon's pixels instead of copying them, so icon must outlive it. A
    // row is 4 bytes per pixel, and RGBA32 means the bytes lie in the order R, G, B, A on any
    // processor.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->Bytes().data(), icon->Width(), icon->Height(), 32,
                                                              icon->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("The window's icon cannot be set: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(m_Window, surface); // SDL keeps its own copy
    SDL_FreeSurface(surface);
}

// Tries the full width first and falls back to the full height if that is too tall. 1920x1200
// gives 1920x1080 at y 60; 2560x1080 would need a height of 1440, so it becomes 1920x1080 at x
// 320. The offsets are rounded down, so an odd spare pixel goes to the right or bottom bar.
Rect SdlPlatform::LetterboxFor(Vector2 drawable) {
    if (drawable.x <= 0 || drawable.y <= 0) return {};
    constexpr float ASPECT = 16.0f / 9.0f;
    float width = drawable.x, height = std::round(drawable.x / ASPECT);
    if (height > drawable.y) {
        height = drawable.y;
        width = std::round(drawable.y * ASPECT);
    }
    return {std::floor((drawable.x - width) / 2), std::floor((drawable.y - height) / 2), width, height};
}

void SdlPlatform::RefreshDrawableSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    m_WindowSize = {static_cast<float>(w), static_cast<float>(h)};
    // The window size is in points and the renderer's output in pixels; they differ on a high-DPI
    // screen, and FromWindowPoint uses their ratio.
    m_DrawableSize = m_Renderer ? m_Renderer->OutputSize() : m_WindowSize;
    m_GameArea = LetterboxFor(m_DrawableSize);
    // SDL resets the viewport to the whole window when its size changes; set it again every time.
    if (m_Renderer) {
        const SDL_Rect viewport{static_cast<int>(m_GameArea.x), static_cast<int>(m_GameArea.y),
                                static_cast<int>(m_GameArea.width), static_cast<int>(m_GameArea.height)};
        SDL_RenderSetViewport(m_Renderer->Native(), &viewport);
    }
}

// Moves the origin to the game area and turns y upwards. With an area 1080 high starting at y 60,
// drawable y 60 becomes 1080 and y 1140 becomes 0. Nothing is clamped, so a point in a black bar
// gives a negative value or one beyond the area's size.
Vector2 SdlPlatform::FromDrawablePoint(float x, float y) const {
    return {x - m_GameArea.x, m_GameArea.height - (y - m_GameArea.y)};
}

Vector2 SdlPlatform::FromWindowPoint(int x, int y) const {
    // Mouse events are in window points; on a high-DPI screen a point is several drawable pixels.
    const float sx = m_WindowSize.x > 0 ? m_DrawableSize.x / m_WindowSize.x : 1;
    // A window size of 0 gives a scale of 1 instead of a division by zero. For a 960x600 window
    // with 1920x1200 pixels the scale is 2, so the point (480, 300) becomes drawable (960, 600)
    // and then (960, 540) in the game.
    const float sy = m_WindowSize.y > 0 ? m_DrawableSize.y / m_WindowSize.y : 1;
    return FromDrawablePoint(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
}

Vector2 SdlPlatform::FromTouchPoint(float x, float y) const {
    // SDL's renderer gives touch positions as 0..1 across its viewport, which is the game's picture (a touch on a
    // bar is at the nearest edge); the bars are already taken off.
    return {x * m_GameArea.width, m_GameArea.height - y * m_GameArea.height};
}

// Finds the number of a touch, keyed by device and finger because a finger id alone may repeat on
// another device. Only a finger going down allocates; for the other events an unknown touch gives
// -1 and is ignored.
int SdlPlatform::FingerNumber(int64_t touchId, int64_t fingerId, bool allocate) {
    const auto key = std::make_pair(touchId, fingerId);
    if (auto found = m_Fingers.find(key); found != m_Fingers.end()) return found->second;
    if (!allocate) return -1;
    // Picks the smallest number not in use: with 0, 1 and 2 down, lifting 1 makes the next finger
    // 1 again. A held mouse button keeps 0 taken, so both can be down without sharing a number.
    std::set<int> used;
    for (const auto& [k, number] : m_Fingers) used.insert(number);
    if (m_MouseDown) used.insert(0);
    int number = 0;
    while (used.count(number)) ++number;
    m_Fingers.emplace(key, number);
    return number;
}

// Forgetting the fingers and the button also silences what follows: a later move or release of the
// same touch finds no number, and the mouse release finds m_MouseDown false, so the game gets no
// second ending for a pointer.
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
    // A close request does not stop the loop; the rest of the queue is still handled and the
    // result stays false.
    while (SDL_PollEvent(&event))
        if (!HandleEvent(event)) open = false;
    return open;
}

bool SdlPlatform::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshDrawableSize();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocusLost(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocusLost(false);
        // Another window moved over the game's: a running game draws its next frame anyway, a paused one shows
        // its last frame again (WaitWhilePaused).
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED) {
            m_RepaintPending = true;
            if (m_Renderer) m_Renderer->PresentWholeNext(); // what the display showed of the window was lost
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_TERMINATING:
        // The system took the screen away: no finger is still down for the game.
        CancelAllPointers();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Finger 0 may already be a touch screen's finger; the mouse then waits for it to lift.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !m_MouseDown &&
            std::none_of(m_Fingers.begin(), m_Fingers.end(), [](const auto& entry) { return entry.second == 0; })) {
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
    case SDL_KEYDOWN: {
        if (event.key.repeat) break;
        const SDL_Scancode code = event.key.keysym.scancode;
        const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
        if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK)
            Input::BackKey();
        else if (code == SDL_SCANCODE_F11 || (enter && (event.key.keysym.mod & KMOD_ALT)))
            SetFullscreen(!IsFullscreen());
        break;
    }
    default: break;
    }
    return true;
}

void SdlPlatform::WaitForNextFrame() {
    if (m_Pacer.IsPacing()) m_Pacer.Wait(RealTimeSeconds());
}

double SdlPlatform::RealTimeSeconds() const {
    // Subtracts as integers before converting, so a large counter value does not cost precision.
    return static_cast<double>(SDL_GetPerformanceCounter() - m_CounterStart) / m_CounterFrequency;
}

std::vector<DisplayMode> SdlPlatform::SupportedResolutions() const {
    std::vector<DisplayMode> modes;
    // SDL gives a negative index on failure, which becomes the first display. A failed count is
    // negative too, so the loop does not run and the list is empty.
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
    m_KeepAwakeRequested = awake;
    ApplyScreenSaver();
}

void SdlPlatform::ApplyScreenSaver() const {
    // Held off only while the game is in front: a parent who switched to another window gets the saver back.
    if (m_KeepAwakeRequested && !m_FocusLost) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
        FreeX11ScreenSaver(m_Window);
    }
}

// Repeated reports of the same state stop here, so the listener hears only real changes. It is
// called last, when the pointers are already cancelled and IsPaused gives the new state.
void SdlPlatform::SetFocusLost(bool lost) {
    if (lost == m_FocusLost) return;
    m_FocusLost = lost;
    // A button held while the focus went is released elsewhere, out of the game's sight.
    if (lost) CancelAllPointers();
    ApplyScreenSaver();
    Log::Info(lost ? "The window lost the focus: the game pauses" : "The window has the focus again: the game goes on");
    if (m_PauseListener) m_PauseListener(lost);
}

void SdlPlatform::WaitWhilePaused() {
    if (m_RepaintPending && m_Renderer) {
        // The world stands still, so drawing it again gives the last frame.
        m_Renderer->RenderFrame();
        m_Renderer->Present();
    }
    m_RepaintPending = false;
    constexpr int WAIT_MS = 50; // the window answers at once; the machine is left alone in between
    SDL_WaitEventTimeout(nullptr, WAIT_MS);
}

bool SdlPlatform::IsFullscreen() const {
    return (SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("The window cannot change to ") + (fullscreen ? "fullscreen" : "a window") + ": " +
                     SDL_GetError());
        return;
    }
    // Updates the game area right away instead of waiting for the size event to be polled.
    RefreshDrawableSize();
}

// Asks SDL for the actual state, not the request: while the focus is lost this is false even if
// the game asked to stay awake.
bool SdlPlatform::IsKeepingDisplayAwake() const { return SDL_IsScreenSaverEnabled() == SDL_FALSE; }

bool SdlPlatform::OpenCheckedURL(const std::string& url) {
#ifdef __linux__
    // SDL_OpenURL reports success even when xdg-open is missing or fails; the parent should hear of that.
    std::string why;
    if (!DesktopLinkOpener::Open(url, why)) {
        Log::Warning("Could not open " + url + ": " + why);
        return false;
    }
#else
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
#endif
    return true;
}

// The platform keeps ownership; the pointer is valid only as long as the platform lives.
Renderer* SdlPlatform::GetRenderer() { return m_Renderer.get(); }

} // namespace Engine
