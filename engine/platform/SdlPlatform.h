#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {

class SdlRenderer;

struct SdlWindowSettings {
    // Also the name the desktop shows for the game (in its screen-saver inhibit and its sound streams).
    std::string title = "Mooncap";
    // The window's size; 0: from the screen it opens on (WindowPlacement.h). Either way it fits the screen.
    int width = 0;
    int height = 0;
    std::string iconFile; // a PNG; none when empty or unreadable (logged)
    bool fullscreen = false;
};

// Why a window could not open.
enum class SdlOpenFailure {
    None,
    // No desktop to show a window on: no video driver started, or only one that shows nothing (SDL's offscreen
    // or dummy driver) without SDL_VIDEODRIVER naming it.
    NoDisplay,
    Other,
};

// A real, resizable, high-DPI aware window with an accelerated renderer (software when that fails).
//
// The game's picture keeps its 16:9 shape at any window size: it fills the largest 16:9 rectangle in the middle
// of the window, with black bars on the other sides (letterbox or pillarbox). ScreenSize is that rectangle's
// size, and screen positions are its drawable pixels with the origin at its bottom left; mouse and touch
// positions are scaled and moved with it. The left mouse button is finger 0; touch fingers get the smallest
// free numbers from 0 in the order they go down (0 is the mouse's while its button is held), so a touch screen's
// first finger is the game's first touch.
//
// F11 and Alt+Enter switch between the window and fullscreen (the desktop's resolution). While the window has
// lost the keyboard focus the platform counts as paused (the game's time and sound stand still) and the screen
// saver may run; when the focus comes back the game goes on and the screen saver is held off again if the game
// asked for that. A paused window that another window uncovers shows its last frame again.
class SdlPlatform final : public Platform {
public:
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool IsHeadless() const override { return false; }
    bool PollEvents() override;
    double RealTimeSeconds() const override;
    void WaitForNextFrame() override;
    Vector2 ScreenSize() const override { return {m_GameArea.width, m_GameArea.height}; }
    std::vector<DisplayMode> SupportedResolutions() const override;
    void SetKeepDisplayAwake(bool awake) override;
    bool IsKeepingDisplayAwake() const override;
    Renderer* GetRenderer() override;

    bool IsPaused() const override { return m_FocusLost; }
    void SetPauseListener(std::function<void(bool)> listener) override { m_PauseListener = std::move(listener); }
    void WaitWhilePaused() override;

    SDL_Window* Window() const { return m_Window; }
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    // Where the game's picture lies in the drawable area, in drawable pixels from the top left.
    Rect GameArea() const { return m_GameArea; }
    // The 16:9 rectangle centred in a drawable area of that size (whole pixels).
    static Rect LetterboxFor(Vector2 drawable);

    // Handles one SDL event (PollEvents feeds them all here); false when it asks to close.
    bool HandleEvent(const SDL_Event& event);

private:
    bool OpenCheckedURL(const std::string& url) override;
    friend std::unique_ptr<Platform> CreateSdlPlatform(const SdlWindowSettings& settings, SdlOpenFailure* failure);
    SdlPlatform() = default;
    SdlOpenFailure Open(const SdlWindowSettings& settings);
    void UseWindowFormatForSoftwareDrawing(SDL_Renderer* native);
    void RefreshDrawableSize();
    void SetIcon(const std::string& file);
    Vector2 FromDrawablePoint(float x, float y) const;
    Vector2 FromWindowPoint(int x, int y) const;
    Vector2 FromTouchPoint(float x, float y) const;
    int FingerNumber(int64_t touchId, int64_t fingerId, bool allocate);
    void CancelAllPointers();
    void SetFocusLost(bool lost);
    void ApplyScreenSaver() const;

    SDL_Window* m_Window = nullptr;
    std::unique_ptr<SdlRenderer> m_Renderer;
    bool m_VideoStarted = false;
    bool m_FontsAcquired = false;
    bool m_MouseDown = false;
    Vector2 m_DrawableSize;
    Vector2 m_WindowSize;
    Rect m_GameArea;
    bool m_FocusLost = false;
    bool m_RepaintPending = false; // the window was uncovered since the last frame drawn
    bool m_KeepAwakeRequested = false;
    std::function<void(bool)> m_PauseListener;
    uint64_t m_CounterStart = 0;
    FramePacer m_Pacer; // paces frames when presenting does not wait for the display
    double m_CounterFrequency = 1;
    std::map<std::pair<int64_t, int64_t>, int> m_Fingers;
};

// Opens the window; nullptr when it cannot, with the reason in *failure when given. A failure is logged as an
// error, but for NoDisplay, which only gets an info line of SDL's detail: the caller says it to the user.
std::unique_ptr<Platform> CreateSdlPlatform(const SdlWindowSettings& settings = {}, SdlOpenFailure* failure = nullptr);

} // namespace Engine
