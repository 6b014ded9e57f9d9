#include "core/LoadingScreen.h"

#include "core/GameDataContainer.h"
#include "core/SceneLoadManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PreferencesStore.h"
#include "engine/ui/Image.h"

namespace Mooncap::LoadGame {

namespace {
// The advertising switch in the preferences store; no advert is ever shown in this game.
constexpr const char* ENABLE_ADVERTISEMENT_KEY = "EnableAdvertisement";
} // namespace

void LoadingScreen::Start() {
    LoadSavedCharactersAndParentCounters();
    Utilities::GameDataContainer::Init();
    SwitchAdvertisingOff();
    StartRoutine(Progress());
}

void LoadingScreen::LoadSavedCharactersAndParentCounters() {
    // CharacterData::LoadAllCostumeData(), CharacterData::LoadAllPaintedData() and
    // ParentalHUDManager::InitPlayPrefs() are called here, in this order, once they exist.
}

void LoadingScreen::SwitchAdvertisingOff() {
    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    store.SetInt(ENABLE_ADVERTISEMENT_KEY, 0);
    store.Save();
}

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
