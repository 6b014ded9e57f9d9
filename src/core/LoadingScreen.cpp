#include "core/LoadingScreen.h"

#include "core/GameDataContainer.h"
#include "core/SceneLoadManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/Image.h"

namespace Mooncap::LoadGame {

LoadingScreen::LoadingScreen(Engine::UI::Image* loadingImage, Steps steps)
    : m_LoadingImage(loadingImage), m_Steps(std::move(steps)) {}

void LoadingScreen::Start() {
    Utilities::GameDataContainer::Init();
    SwitchAdvertisingOff();
    StartRoutine(Progress());
    StartRoutine(RunStepsFrameByFrame());
}

Engine::Routine LoadingScreen::RunStepsFrameByFrame() {
    co_await Engine::NextFrame{};
    // The catalogues take the cast's pictures that the splash queued for the loader: until none is left queued
    // the main thread decodes one a frame beside it (for at most MAX_HELPING_TIME, well inside the bar's time),
    // so that the catalogues' frame does not decode the rest itself.
    for (float waited = 0; waited < MAX_HELPING_TIME && Engine::TextureCache::DecodeOneWaiting();
         waited += Engine::Time::DeltaTime())
        co_await Engine::NextFrame{};
    if (m_Steps.loadCatalogues) m_Steps.loadCatalogues();
    co_await Engine::NextFrame{};
    LoadSavedCharactersAndParentCounters();
    for (const std::function<void()>& step : m_Steps.prepareNextScene) {
        co_await Engine::NextFrame{};
        if (step) step();
    }
    m_StepsDone = true;
}

void LoadingScreen::LoadSavedCharactersAndParentCounters() {
    if (m_Steps.loadSaved)
        m_Steps.loadSaved();
    else
        Engine::Log::Error("LoadingScreen: no character catalogue, saved costumes and faces are not loaded");
}

void LoadingScreen::SwitchAdvertisingOff() {
    if (m_Steps.switchAdvertisingOff) m_Steps.switchAdvertisingOff();
}

Engine::Routine LoadingScreen::Progress() {
    float elapsed = 0;
    while (elapsed <= START_LOADING_TIME) {
        m_LoadingImage->SetWidth(MAX_LOADING_WIDTH * elapsed / START_LOADING_TIME);
        elapsed += Engine::Time::DeltaTime();
        // Once the steps are done the bar's frames cost little: the main thread decodes a queued picture a frame
        // beside the loader, so that the main menu's first frame does not decode what the loader has not reached.
        if (m_StepsDone) Engine::TextureCache::DecodeOneWaiting();
        co_await Engine::EndOfFrame{};
    }
    m_LoadingImage->SetWidth(MAX_LOADING_WIDTH);
    // The main menu shows what the steps loaded (and quitting there saves it): never open it before they ran.
    while (!m_StepsDone) co_await Engine::NextFrame{};
    if (Managers::SceneLoadManager::Instance)
        Managers::SceneLoadManager::Instance->LoadScene(Helper::SceneName::MainMenuScene, true);
    else
        Engine::Log::Error("LoadingScreen: no scene loader exists, the main menu cannot open");
}

} // namespace Mooncap::LoadGame
