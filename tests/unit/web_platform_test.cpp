#include <gtest/gtest.h>

#include <vector>

#include "engine/io/TextureCache.h"
#include "engine/platform/WebPlatform.h"

using namespace Engine;

namespace {

// A hidden page and a window without the focus both stand the game still; the listener hears only real
// changes of the combined state.
TEST(WebPlatformTest, AHiddenPageOrALostFocusPausesAndTheListenerHearsEachChangeOnce) {
    auto inner = std::make_unique<NullPlatform>();
    NullPlatform* window = inner.get();
    WebPlatform page(std::move(inner));
    std::vector<bool> heard;
    page.SetPauseListener([&](bool paused) { heard.push_back(paused); });

    struct Step {
        const char* what;
        bool hidden, focusLost;
        bool paused;
    };
    const Step steps[] = {
        {"page hidden", true, false, true},
        {"focus lost while hidden", true, true, true},
        {"shown, focus still lost", false, true, true},
        {"focus back", false, false, false},
        {"hidden again", true, false, true},
        {"shown", false, false, false},
    };
    std::vector<bool> expected;
    bool was = false;
    for (const Step& step : steps) {
        page.SetPageHidden(step.hidden);
        window->SetPaused(step.focusLost);
        EXPECT_EQ(page.IsPaused(), step.paused) << step.what;
        if (step.paused != was) expected.push_back(step.paused);
        was = step.paused;
    }
    EXPECT_EQ(heard, expected);
    page.WaitWhilePaused(); // never blocks nor reaches the window's wait
    EXPECT_EQ(window->PausedWaits(), 0);
}

// The frames run until the game ends; between them the loader's queue moves on, but not while paused.
TEST(WebPlatformTest, FramesRunUntilTheGameEndsAndTheLoaderWorksBetweenThem) {
    TextureCache::UseWorkerThread(false);
    WebPlatform page(std::make_unique<NullPlatform>());
    int frames = 0, jobs = 0;
    page.RunFrames([&] {
        if (frames == 1) {
            page.SetPageHidden(true);
            TextureCache::RunOnLoader([&] { ++jobs; });
        }
        if (frames == 2) {
            EXPECT_EQ(jobs, 0) << "a hidden page does no loader work";
            page.SetPageHidden(false);
        }
        return ++frames < 4;
    });
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(jobs, 1);
    TextureCache::Shutdown();
    TextureCache::UseWorkerThread(true);
}

} // namespace
