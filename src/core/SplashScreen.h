#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace Mooncap::Splash {

// First scene of the process: keeps the display awake, logs the screen, and after a short pause loads the
// loading scene (directly through the engine, not the scene loader).
class SplashScreen : public Engine::Component {
public:
    static constexpr float START_LOADING_TIME = 0.5f; // seconds
    static constexpr const char* LOADING_SCENE = "LoadingScene";

    // Shows a picture the splash was made without (its background, decoded on the loader thread meanwhile):
    // with `now` false only if it is decoded already, with `now` true at once (decoding it on this thread if
    // need be). Answers whether the picture is shown, or will never be (it cannot be read).
    using ShowLatePicture = std::function<bool(bool now)>;

    // `prepareNextScene` runs in the splash's second frame (e.g. queueing the next scenes' pictures on the
    // loader thread), so that the first frame, which shows the splash, carries only its own work.
    // `showLatePicture` is asked every frame from the third until it answers true, and told to show the picture at once at the
    // end of the pause if the loader has not finished it: the splash is never left before its picture was drawn,
    // and lasts as long as without it.
    explicit SplashScreen(std::function<void()> prepareNextScene = {}, ShowLatePicture showLatePicture = {});

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine LoadAfterPause();
    Engine::Routine PrepareAfterFirstFrame();

    std::function<void()> m_PrepareNextScene;
    ShowLatePicture m_ShowLatePicture;
    bool m_LatePictureShown = false;
    uint64_t m_FirstFrame = 0; // Time::FrameCount() of the splash's first frame
};

} // namespace Mooncap::Splash
