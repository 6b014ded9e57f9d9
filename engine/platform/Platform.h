#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"

namespace Engine {

class Renderer;

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

// What the game needs from the machine it runs on. One backend per kind of run: a real SDL2 window, headless
// (no window, no sound device, offscreen drawing) and a null one for unit tests that draws nothing.
class Platform : public ScreenSource {
public:
    virtual ~Platform() = default;

    virtual bool IsHeadless() const = 0;
    // Frame step 1: moves pending window and input events into Input. False once the user closed the window.
    virtual bool PollEvents() = 0;
    // Monotonic real time in seconds.
    virtual double RealTimeSeconds() const = 0;
    // Drawable size in pixels.
    Vector2 ScreenSize() const override = 0;
    // Part of the screen not covered by notches or rounded corners, in pixels.
    virtual Rect SafeArea() const;
    virtual std::vector<DisplayMode> SupportedResolutions() const { return {}; }
    // True while the game should stand still (a window that lost the focus); the frame loop then runs no game
    // frames. The listener hears every change (the program mutes the sound with it).
    virtual bool IsPaused() const { return false; }
    virtual void SetPauseListener(std::function<void(bool)> /*listener*/) {}
    // Called by the frame loop instead of a frame while paused: waits a little for the next event.
    virtual void WaitWhilePaused() {}
    virtual void SetKeepDisplayAwake(bool /*awake*/) {}
    virtual bool IsKeepingDisplayAwake() const { return false; }
    // Opens a web or store address in the system's browser or store; false when it was refused or failed.
    // Every backend goes through the same check first: only http, https, mailto, market and itms-apps
    // addresses that are well formed (below) are opened; anything else is refused with one log line.
    bool OpenURL(const std::string& url);
    // Why the address may not be opened, or empty when it may: a scheme other than the five above, a web or
    // store address without a host, a mail address without an "@", a space, a control or non-ASCII character,
    // a quote, angle bracket or backslash, or more than MAX_URL_LENGTH characters.
    static std::string RefusalOf(const std::string& url);
    static constexpr size_t MAX_URL_LENGTH = 2048;
    // The app's version string (the build's project version).
    virtual std::string AppVersion() const;
    // The build's project version itself, with no platform needed (`--version`).
    static std::string BuildVersion();
    // Nullptr when nothing is drawn.
    virtual Renderer* GetRenderer() { return nullptr; }
    // Called between frames: waits out the rest of the display's refresh interval when presenting does not
    // wait for it (so a window does not spin a processor core drawing frames nobody sees).
    virtual void WaitForNextFrame() {}
    // Runs `frame` again and again until it answers false. A browser page hands it to the browser's animation
    // frames instead and returns at once, never to come back.
    virtual void RunFrames(const std::function<bool()>& frame) {
        while (frame()) {}
    }
    // Runtime permissions by their system name (e.g. "android.permission.WRITE_EXTERNAL_STORAGE"). A desktop
    // grants everything, so the base answers true and a request does nothing; a mobile backend asks the user,
    // and the answer shows in later calls of IsPermissionGranted.
    virtual bool IsPermissionGranted(const std::string& /*permission*/) const { return true; }
    virtual void RequestPermission(const std::string& /*permission*/) {}

    static Platform& Current();
    // Also makes it the source of Screen::Size().
    static void SetCurrent(Platform* platform);

protected:
    // Opens an address that passed the check.
    virtual bool OpenCheckedURL(const std::string& url);
};

// Draws nothing, fixed 1920×1080 screen, remembers the addresses it was asked to open and the permissions
// it was asked for. Permissions are granted unless a test denies them.
class NullPlatform : public Platform {
public:
    bool IsHeadless() const override { return true; }
    bool PollEvents() override { return true; }
    double RealTimeSeconds() const override { return 0; }
    Vector2 ScreenSize() const override { return m_Size; }
    void SetScreenSize(Vector2 size) { m_Size = size; }
    void SetKeepDisplayAwake(bool awake) override { m_Awake = awake; }
    bool IsKeepingDisplayAwake() const override { return m_Awake; }
    bool IsPaused() const override { return m_Paused; }
    void SetPauseListener(std::function<void(bool)> listener) override { m_PauseListener = std::move(listener); }
    // As a window losing (true) or getting back (false) the focus.
    void SetPaused(bool paused) {
        m_Paused = paused;
        if (m_PauseListener) m_PauseListener(paused);
    }
    int PausedWaits() const { return m_PausedWaits; }
    void WaitWhilePaused() override { ++m_PausedWaits; }
    bool OpenCheckedURL(const std::string& url) override {
        if (!m_OpensLinks) return false;
        m_OpenedUrls.push_back(url);
        return true;
    }
    // As a desktop without a browser (false): every address that passes the check fails to open.
    void SetOpensLinks(bool opens) { m_OpensLinks = opens; }
    std::vector<DisplayMode> SupportedResolutions() const override { return m_Modes; }
    void SetSupportedResolutions(std::vector<DisplayMode> modes) { m_Modes = std::move(modes); }
    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }
    bool IsPermissionGranted(const std::string& permission) const override {
        return std::find(m_Denied.begin(), m_Denied.end(), permission) == m_Denied.end();
    }
    void RequestPermission(const std::string& permission) override { m_RequestedPermissions.push_back(permission); }
    void SetPermissionGranted(const std::string& permission, bool granted) {
        std::erase(m_Denied, permission);
        if (!granted) m_Denied.push_back(permission);
    }
    const std::vector<std::string>& RequestedPermissions() const { return m_RequestedPermissions; }

private:
    Vector2 m_Size{1920, 1080};
    bool m_Awake = false;
    bool m_Paused = false;
    int m_PausedWaits = 0;
    std::function<void(bool)> m_PauseListener;
    std::vector<std::string> m_OpenedUrls;
    bool m_OpensLinks = true;
    std::vector<DisplayMode> m_Modes{{1920, 1080, 60}};
    std::vector<std::string> m_Denied;
    std::vector<std::string> m_RequestedPermissions;
};

} // namespace Engine
