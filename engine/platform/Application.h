#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FrameStats.h"

namespace Engine {

class Platform;

struct ApplicationSettings {
    // Headless runs advance by this step every frame; windowed runs use real time.
    bool fixedStep = true;
    float stepSeconds = 1.0f / 60.0f;
    // Stop after this many frames (0: run until quit).
    uint64_t maxFrames = 0;
    // Write the frame numbered screenshotFrame (or the last frame when 0) to this PNG file.
    std::string screenshotFile;
    uint64_t screenshotFrame = 0;
    // Keep the wall-clock duration of every frame (see Stats).
    bool keepFrameStats = false;
    // Draw each frame again only where it changed, where the renderer can (Renderer::SetRedrawOnlyChanges):
    // the program's setting; off for benchmarks and tests that draw on the screen themselves.
    bool redrawOnlyChanges = false;
};

// The frame loop. One frame, in this order:
//   1. platform events -> input state (pointer, first touch and its phase, back key); AfterInput systems;
//   2. pending scene activation (old scene disabled, destroyed and freed, then the new scene built: Awake and
//      OnEnable as objects are created);
//   3. Start for components not yet started;
//   4. Update of every enabled component, in creation order;
//   5. routines waiting for NextFrame or whose WaitForSeconds has elapsed;
//   6. animation systems (skeletons, animators, tweens, particles);
//   7. LateUpdate;
//   8. FrameSystems of phase BeforeRender; render (world by sorting layer, order in layer; then UI);
//   9. routines waiting for EndOfFrame; deferred destroys; after a scene change, freed memory handed back.
class Application {
public:
    Application(Platform& platform, ApplicationSettings settings);
    ~Application();

    void RunFrame();
    // Runs frames until quit, the window closes or maxFrames is reached. Returns the exit code.
    int Run();

    static void Quit();
    // While false, Quit() from the game is refused with one log line (random play must never end the run);
    // closing the window and maxFrames still end it.
    static void SetQuitAllowed(bool allowed);
    // The user asked the process to end (SIGINT, SIGTERM): always quits, even random play. Safe to call from
    // a signal handler (it only sets a lock-free flag).
    static void QuitFromSignal();
    static bool QuitRequested();
    // Writes the frame being run, once drawn, to a PNG file (e.g. a script's "screenshot" line).
    static void RequestScreenshot(std::string file);
    bool ScreenshotWritten() const { return m_ScreenshotWritten; }
    // Frames run by Run so far, when the settings ask to keep them.
    const FrameStats& Stats() const { return m_Stats; }
    // Requested screenshots that could not be written (each failure was logged), in order.
    const std::vector<std::string>& FailedScreenshots() const { return m_FailedScreenshots; }

private:
    // One frame of Run with its figures; false when the run should end.
    bool RunTimedFrame();
    void TakeScreenshotIfDue();
    // "events A, scene change B, update C, drawing D, presenting E, end F" of the last frame, milliseconds.
    std::string DescribeSplit() const;
    bool WriteScreenshot(const std::string& file);

    // Where the last frame's time went, milliseconds of wall clock: named with a long frame in the log.
    struct FrameSplit {
        double events = 0, sceneChange = 0, update = 0, drawing = 0, presenting = 0, end = 0;
    };
    FrameSplit m_Split;

    Platform& m_Platform;
    ApplicationSettings m_Settings;
    double m_LastRealTime = -1;
    bool m_ScreenshotWritten = false;
    FrameStats m_Stats;
    std::vector<std::string> m_FailedScreenshots;
};

} // namespace Engine
