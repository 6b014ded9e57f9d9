/*
 * Runs the game a frame at a time: Run hands RunTimedFrame to the platform, and RunTimedFrame
 * wraps RunFrame with timing, pacing and the checks that end the run. Quit wishes and screenshot
 * requests sit in file-wide variables, so the static methods can set them without an Application
 * at hand, and the loop picks them up at fixed points. RunFrame also splits its wall-clock time by
 * stage into m_Split, which DescribeSplit turns into words for a long frame's log line.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <utility>

#include "engine/core/FrameSystems.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Png.h"
#include "engine/platform/MemoryTuning.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {
// Frames longer than this are named in the log when frame figures are kept (a stall a child notices).
constexpr double LONG_FRAME_MS = 33; // two frames at 60 Hz
// Atomic: a signal handler may set it (the program quits cleanly on SIGINT and SIGTERM).
std::atomic<bool> g_QuitRequested{false};
// A signal handler may touch only atomics that take no lock, so a target where this one needs a
// lock fails to build.
static_assert(std::atomic<bool>::is_always_lock_free);
bool g_QuitAllowed = true;
std::vector<std::string> g_RequestedScreenshots;
} // namespace

Application::Application(Platform& platform, ApplicationSettings settings)
    : m_Platform(platform), m_Settings(std::move(settings)) {
    // Requests left by an earlier Application in the same process must not end this run or be
    // written by it. g_QuitAllowed is not reset and carries over.
    g_QuitRequested = false;
    g_RequestedScreenshots.clear();
    Platform::SetCurrent(&m_Platform);
}

Application::~Application() { Platform::SetCurrent(nullptr); }

void Application::Quit() {
    if (!g_QuitAllowed) {
        Log::Info("Quit refused: random play goes on");
        return;
    }
    // The frame under way still runs to its end; RunTimedFrame looks at the flag afterwards.
    g_QuitRequested = true;
}

void Application::QuitFromSignal() { g_QuitRequested.store(true); }

void Application::SetQuitAllowed(bool allowed) { g_QuitAllowed = allowed; }
void Application::RequestScreenshot(std::string file) { g_RequestedScreenshots.push_back(std::move(file)); }
bool Application::QuitRequested() { return g_QuitRequested; }

namespace {
using Clock = std::chrono::steady_clock;
// Milliseconds from `since` to now; `since` moves on to now.
double Lap(Clock::time_point& since) {
    // The clock is read once for both the result and the new start, so consecutive laps leave no
    // gap between them.
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - since).count();
    since = now;
    return ms;
}
} // namespace

void Application::RunFrame() {
    Clock::time_point lap = Clock::now();
    // Stages this frame skips, such as drawing without a renderer, then show 0 rather than the
    // last frame's figures.
    m_Split = {};
    // 1
    if (!m_Platform.PollEvents()) g_QuitRequested = true;
    // With a quit pending the pause is passed over, so the loop can end instead of waiting for the
    // game to resume.
    if (m_Platform.IsPaused() && !g_QuitRequested) {
        // The game stands still: no game frame, no game time; the pause is not counted as a frame's time.
        m_LastRealTime = -1;
        m_Platform.WaitWhilePaused();
        return;
    }
    float dt = m_Settings.stepSeconds;
    if (!m_Settings.fixedStep) {
        const double now = m_Platform.RealTimeSeconds();
        // A negative m_LastRealTime means there is no earlier reading (first frame, or first after
        // a pause), so the nominal step stands in. Otherwise readings of 10.00 and 10.02 give
        // 0.02.
        dt = m_LastRealTime < 0 ? m_Settings.stepSeconds : static_cast<float>(now - m_LastRealTime);
        // A long stall moves the game on by MAX_DELTA at most, so game time then falls behind real
        // time.
        dt = std::clamp(dt, 0.0f, Time::MAX_DELTA);
        m_LastRealTime = now;
    }
    Time::BeginFrame(dt);
    Input::BeginFrame();
    RoutineScheduler& routines = RoutineScheduler::Current();
    routines.BeginFrame(Time::FrameCount(), Time::TimeSinceStart());
    FrameSystems::Run(FramePhase::AfterInput);
    World& world = World::Current();
    // 2
    const int sceneBefore = SceneManager::ActiveSceneHandle();
    m_Split.events = Lap(lap);
    SceneManager::ProcessPendingLoads(Time::FrameCount());
    m_Split.sceneChange = Lap(lap);
    // 3, 4
    world.CallStart();
    world.CallUpdate();
    // 5
    routines.ResumeTimed();
    // 6
    FrameSystems::Run(FramePhase::Animation);
    // 7
    world.CallLateUpdate();
    // 8
    FrameSystems::Run(FramePhase::BeforeRender);
    m_Split.update = Lap(lap);
    // Without a renderer the game logic still runs, and requested screenshots stay queued.
    if (Renderer* renderer = m_Platform.GetRenderer()) {
        renderer->SetRedrawOnlyChanges(m_Settings.redrawOnlyChanges);
        renderer->RenderFrame();
        // Pixels are read before Present, because a back buffer's content need not survive
        // presenting.
        TakeScreenshotIfDue();
        m_Split.drawing = Lap(lap);
        renderer->Present();
        m_Split.presenting = Lap(lap);
    }
    // 9
    routines.ResumeEndOfFrame();
    // Deferred destroys run before memory is handed back, so what they free can be included.
    world.FlushDestroyed();
    // What the old scene freed and the new one has not taken in its first frame goes back to the system.
    if (SceneManager::ActiveSceneHandle() != sceneBefore) ReturnFreedMemory();
    m_Split.end = Lap(lap);
}

std::string Application::DescribeSplit() const {
    const std::pair<const char*, double> parts[] = {
        {"events", m_Split.events},   {"scene change", m_Split.sceneChange}, {"update", m_Split.update},
        {"drawing", m_Split.drawing}, {"presenting", m_Split.presenting},    {"end", m_Split.end}};
    std::string text;
    for (const auto& [name, ms] : parts) {
        if (!text.empty()) text += ", ";
        // Adding 0.5 before the cast rounds to the nearest: 4.6 gives 5, 4.4 gives 4. The total in
        // the long-frame line is cut off instead, so the parts can add up to more than it.
        text += std::string(name) + " " + std::to_string(static_cast<int>(ms + 0.5));
    }
    return text;
}

void Application::TakeScreenshotIfDue() {
    for (const std::string& file : g_RequestedScreenshots)
        if (!WriteScreenshot(file)) m_FailedScreenshots.push_back(file);
    // Failed files are dropped as well: each request gets one try.
    g_RequestedScreenshots.clear();
    if (m_Settings.screenshotFile.empty() || m_ScreenshotWritten) return;
    // With screenshotFrame 0 and maxFrames 300, frame 300 is written; with both 0 nothing is ever
    // due.
    const uint64_t due = m_Settings.screenshotFrame ? m_Settings.screenshotFrame : m_Settings.maxFrames;
    if (due == 0 || Time::FrameCount() != due) return;
    m_ScreenshotWritten = WriteScreenshot(m_Settings.screenshotFile);
}

// Needs a renderer, which holds because the only path here starts in RunFrame's drawing branch.
bool Application::WriteScreenshot(const std::string& file) {
    std::optional<Image> pixels = m_Platform.GetRenderer()->ReadPixels();
    if (!pixels) {
        Log::Error("Screenshot: the frame's pixels could not be read");
        return false;
    }
    if (!SavePngFile(file, *pixels)) return false;
    Log::Info("Screenshot written to " + file);
    return true;
}

int Application::Run() {
    m_Platform.RunFrames([this] { return RunTimedFrame(); });
    return 0;
}

bool Application::RunTimedFrame() {
    if (g_QuitRequested) return false;
    const auto start = std::chrono::steady_clock::now();
    RunFrame();
    if (m_Settings.keepFrameStats) {
        // Measured before WaitForNextFrame, so the pacing sleep never makes a frame look long.
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        m_Stats.Add(ms);
        if (ms > LONG_FRAME_MS)
            Log::Report("Long frame " + std::to_string(Time::FrameCount()) + ": " +
                        std::to_string(static_cast<int>(ms)) + " ms (" + DescribeSplit() + ")");
    }
    m_Platform.WaitForNextFrame();
    // Paused rounds do not count towards maxFrames, since RunFrame returns before
    // Time::BeginFrame.
    if (m_Settings.maxFrames && Time::FrameCount() >= m_Settings.maxFrames) return false;
    return !g_QuitRequested;
}

} // namespace Engine
