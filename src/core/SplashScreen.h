#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace Mooncap::Splash {

// First scene of the process: keeps the display awake, logs the screen, and after a short pause loads the
// loading scene (directly through the engine, not the scene loader).
class SplashScreen : public Engine::Component {
public:
    static constexpr float START_LOADING_TIME = 0.5f; // seconds
    static constexpr const char* LOADING_SCENE = "LoadingScene";

    // `prepareNextScene` runs in the splash's second frame (e.g. queueing the next scenes' pictures on the
    // loader thread), so that the first frame, which shows the splash, carries only its own work.
    explicit SplashScreen(std::function<void()> prepareNextScene = {});

protected:
    void Start() override;

private:
    Engine::Routine LoadAfterPause();
    Engine::Routine PrepareAfterFirstFrame();

    std::function<void()> m_PrepareNextScene;
};

} // namespace Mooncap::Splash
