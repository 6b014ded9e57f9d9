#include "core/LoadingScreen.h"

#include "character/CharacterData.h"
#include "core/GameDataContainer.h"
#include "core/SceneLoadManager.h"
#include "services/AdvertisementManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Mooncap::LoadGame {

LoadingScreen::LoadingScreen(Engine::UI::Image* loadingImage, std::shared_ptr<Character::CharacterData> characters,
                             std::function<void()> initParentCounters)
    : m_LoadingImage(loadingImage), m_CharacterData(std::move(characters)),
      m_InitParentCounters(std::move(initParentCounters)) {}

void LoadingScreen::Start() {
    LoadSavedCharactersAndParentCounters();
    Utilities::GameDataContainer::Init();
    SwitchAdvertisingOff();
    StartRoutine(Progress());
}

void LoadingScreen::LoadSavedCharactersAndParentCounters() {
    if (m_CharacterData) {
        m_CharacterData->LoadAllCostumeData();
        m_CharacterData->LoadAllPaintedData();
    } else {
        Engine::Log::Error("LoadingScreen: no character catalogue, saved costumes and faces are not loaded");
    }
    if (m_InitParentCounters)
        m_InitParentCounters();
    else
        Engine::Log::Error("LoadingScreen: the parent section's counters are not read");
}

void LoadingScreen::SwitchAdvertisingOff() { Services::AdvertisementManager::SetAdvertisementEnabled(false); }

Engine::Routine LoadingScreen::Progress() {
    float elapsed = 0;
    while (elapsed <= START_LOADING_TIME) {
        m_LoadingImage->SetWidth(MAX_LOADING_WIDTH * elapsed / START_LOADING_TIME);
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::EndOfFrame{};
    }
    m_LoadingImage->SetWidth(MAX_LOADING_WIDTH);
    if (Managers::SceneLoadManager::Instance)
        Managers::SceneLoadManager::Instance->LoadScene(Helper::SceneName::MainMenuScene, true);
    else
        Engine::Log::Error("LoadingScreen: no scene loader exists, the main menu cannot open");
}

} // namespace Mooncap::LoadGame
