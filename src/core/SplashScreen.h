#pragma once
#include "engine/core/Component.h"

namespace Mooncap::Splash {

// First scene of the process: keeps the display awake, logs the screen, and after a short pause loads the
// loading scene (directly through the engine, not the scene loader).
class SplashScreen : public Engine::Component {
public:
    static constexpr float START_LOADING_TIME = 0.5f; // seconds
    static constexpr const char* LOADING_SCENE = "LoadingScene";

protected:
    void Start() override;

private:
    Engine::Routine LoadAfterPause();
};

} // namespace Mooncap::Splash
