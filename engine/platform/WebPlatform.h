#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/ShareService.h"

namespace Engine {

// The game in a browser page: the window backend (SDL on a canvas, WebGL) with what a page adds.
//  - The browser drives the frames (requestAnimationFrame): RunFrames hands the frame to it and returns at
//    once, and nothing ever sleeps or waits on the page's only thread for the display. Outside a browser
//    (tests) RunFrames runs the frames itself.
//  - A hidden page (another tab, the tablet's home button) stands still like a window without the focus:
//    paused while the inner backend is paused or the page is hidden, and the pause listener hears each change.
//    Going hidden also saves the preferences: a browser may end a page in the back without a word.
// Everything else is the inner backend's.
class WebPlatform final : public Platform {
public:
    explicit WebPlatform(std::unique_ptr<Platform> inner);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    bool IsHeadless() const override { return m_Inner->IsHeadless(); }
    bool PollEvents() override;
    double RealTimeSeconds() const override { return m_Inner->RealTimeSeconds(); }
    Vector2 ScreenSize() const override { return m_Inner->ScreenSize(); }
    Rect SafeArea() const override { return m_Inner->SafeArea(); }
    std::vector<DisplayMode> SupportedResolutions() const override { return m_Inner->SupportedResolutions(); }
    bool IsPaused() const override { return m_Hidden || m_InnerPaused; }
    void SetPauseListener(std::function<void(bool)> listener) override { m_PauseListener = std::move(listener); }
    // The page must not block: the next animation frame comes when the browser wants it.
    void WaitWhilePaused() override {}
    void WaitForNextFrame() override {}
    void SetKeepDisplayAwake(bool awake) override { m_Inner->SetKeepDisplayAwake(awake); }
    bool IsKeepingDisplayAwake() const override { return m_Inner->IsKeepingDisplayAwake(); }
    Renderer* GetRenderer() override { return m_Inner->GetRenderer(); }
    // Between frames the loader's queue is worked on here (a page has no loader thread): up to the rest of a
    // FRAME_SECONDS frame, and at least MIN_LOADER_SECONDS.
    void RunFrames(const std::function<bool()>& frame) override;
    bool RunOneFrame();
    static constexpr double FRAME_SECONDS = 0.012;
    static constexpr double MIN_LOADER_SECONDS = 0.002;

    // What the page's hooks run: mooncap_report_stats() reports every frame so far (the program's --stats
    // lines), mooncap_start_stats_window() marks the frames measured so far (`measured`) and
    // mooncap_report_stats_window() reports the frames since that mark (`reportSince`, the first frame's index).
    // Nothing happens when none is set.
    static void SetStatsReporter(std::function<void()> reporter, std::function<size_t()> measured = {},
                                 std::function<void(size_t)> reportSince = {});

    // The page became hidden (true) or visible again (false); the browser's visibility events call it.
    void SetPageHidden(bool hidden);
    bool IsPageHidden() const { return m_Hidden; }

private:
    bool OpenCheckedURL(const std::string& url) override { return m_Inner->OpenURL(url); }
    void PauseChanged(bool wasPaused);

    std::unique_ptr<Platform> m_Inner;
    bool m_Hidden = false;
    bool m_InnerPaused = false;
    std::function<void(bool)> m_PauseListener;
    std::function<bool()> m_Frame;
};

// The page's network state (navigator.onLine): the browser knows, and no probe leaves the page. Outside a
// browser it answers unreachable.
class WebReachability final : public Reachability {
protected:
    void BeginProbe() override {}
    std::optional<bool> PollProbe() override;
};

// The system's share sheet (navigator.share) where the browser has one, else the clipboard.
class WebShareService final : public ShareService {
public:
    Result ShareText(const std::string& text) override;
};

// Makes the two above current for the rest of the run.
void InstallWebServices();

} // namespace Engine
