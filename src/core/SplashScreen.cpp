#include "core/SplashScreen.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace Mooncap::Splash {

namespace {
std::string Describe(const Engine::Rect& r) {
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height);
    return text;
}
} // namespace

SplashScreen::SplashScreen(std::function<void()> prepareNextScene, ShowLatePicture showLatePicture)
    : m_PrepareNextScene(std::move(prepareNextScene)), m_ShowLatePicture(std::move(showLatePicture)),
      m_LatePictureShown(!m_ShowLatePicture) {}

void SplashScreen::Start() {
    m_FirstFrame = Engine::Time::FrameCount();
    Engine::Platform& platform = Engine::Platform::Current();
    platform.SetKeepDisplayAwake(true);
    StartRoutine(LoadAfterPause());
    if (m_PrepareNextScene) StartRoutine(PrepareAfterFirstFrame());
    Engine::Log::Info("Screen safe res " + Describe(platform.SafeArea()));
    const auto modes = platform.SupportedResolutions();
    if (!modes.empty()) {
        const Engine::DisplayMode& m = modes.front();
        Engine::Log::Info("Screen res " + std::to_string(m.width) + " x " + std::to_string(m.height) + " @ " +
                          std::to_string(m.refreshRate) + "Hz");
    }
}

void SplashScreen::Update() {
    // Not in the first two frames, even when the loader is done (in a window it often is): the first carries the
    // logo and the persistent objects, the second reads the catalogues for prepareNextScene; the picture's upload
    // (9 ms for the full-screen background) comes in a frame of its own.
    if (!m_LatePictureShown && Engine::Time::FrameCount() > m_FirstFrame + 1)
        m_LatePictureShown = m_ShowLatePicture(false);
}

Engine::Routine SplashScreen::PrepareAfterFirstFrame() {
    co_await Engine::NextFrame{};
    m_PrepareNextScene();
}

Engine::Routine SplashScreen::LoadAfterPause() {
    co_await Engine::WaitForSeconds{START_LOADING_TIME};
    // Routines run after the updates and before drawing: a picture shown now is drawn in this frame, the last
    // one of the splash.
    if (!m_LatePictureShown) m_LatePictureShown = m_ShowLatePicture(true);
    Engine::SceneManager::LoadSceneAsync(LOADING_SCENE);
}

} // namespace Mooncap::Splash
