#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"

struct SDL_Surface;

namespace Engine {

class SdlRenderer;

// No window and no video driver: frames are drawn by SDL's software renderer into an RGBA surface of a
// settable size (default 1920×1080), so screenshots work on a machine without a display. Events come only
// from Input's raw calls; opened addresses are remembered, not opened.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(int width = 1920, int height = 1080);
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    bool IsHeadless() const override { return true; }
    bool PollEvents() override { return true; }
    double RealTimeSeconds() const override;
    Vector2 ScreenSize() const override;
    Rect SafeArea() const override;
    std::vector<DisplayMode> SupportedResolutions() const override { return m_Modes; }
    void SetKeepDisplayAwake(bool awake) override { m_KeepAwake = awake; }
    bool IsKeepingDisplayAwake() const override { return m_KeepAwake; }
    Renderer* GetRenderer() override;
    void WaitForNextFrame() override;

    // Frames run back to back unless paced: then each waits for its turn as in a window whose presenting does
    // not wait for the display (seconds between frame starts; 0 for none). For comparing figures with a window:
    // a frame that starts after a wait finds less of its memory in the processor's caches.
    void SetFrameInterval(double seconds) { m_Pacer = FramePacer(seconds); }

    // A new drawing surface of this size (the old frame is lost; textures re-upload by themselves).
    // False, keeping the old surface, when the size is not positive or the surface cannot be made.
    bool SetScreenSize(int width, int height);
    // Defaults to the whole screen.
    void SetSafeArea(std::optional<Rect> area) { m_SafeArea = area; }
    void SetSupportedResolutions(std::vector<DisplayMode> modes) { m_Modes = std::move(modes); }
    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }
    SdlRenderer* GetSdlRenderer() { return m_Renderer.get(); }

private:
    bool OpenCheckedURL(const std::string& url) override;

    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
    SDL_Surface* m_Surface = nullptr;
    std::unique_ptr<SdlRenderer> m_Renderer;
    int m_Width = 0, m_Height = 0;
    bool m_FontsAcquired = false;
    bool m_KeepAwake = false;
    FramePacer m_Pacer;
    std::optional<Rect> m_SafeArea;
    std::vector<DisplayMode> m_Modes{{1920, 1080, 60}};
    std::vector<std::string> m_OpenedUrls;
};

} // namespace Engine
