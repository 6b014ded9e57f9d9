/*
 * Runs the home screen from arrival to departure. Start settles the visit count, the sound
 * switches and the music before the greeting; after that the buttons, the back key and the gate's
 * answer drive the controller. An activity goes from OpenActivity to the selection popup and, once
 * the fade reports completion, through OnEvent to the loader, while the parent section is loaded
 * from the gate's callback instead. The popup state that other objects ask for is gathered from
 * three places in IsAnyPopupOpned.
 */
#include "home/MainMenuHUDManager.h"

#include <limits>
#include <string>

#include "core/GameDataContainer.h"
#include "core/SceneLoadManager.h"
#include "core/ScenePreloads.h"
#include "core/events/EventRegister.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "home/CharacterSelectionPopup.h"
#include "home/JukeBox.h"
#include "home/LeaveGameQuestion.h"
#include "services/AdvertisementManager.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsManager.h"
#include "studio/ParentalGateManager.h"

namespace Mooncap::Home {

using Corvane::Sound::SoundChannel;
using Helper::SceneName;
using Mooncap::AudioClipNames::AudioClipName;
using Services::AdvertisementManager;
using Utilities::GameDataContainer;

// Both registrations use this object as their key, so OnDisable can take them back; a lambda left
// behind would still hold a pointer to this controller.
void MainMenuHUDManager::OnEnable() {
    Corvane::ParentalGate::ParentalGateManager::OnNumberButtonClicked.Subscribe(
        this, [this](int number) { OnParentalNumberClicked(number); });
    Corvane::EventsManager::EventRegister::EventStartListening<FadeScreen::FadeInCompleted>(this);
}

void MainMenuHUDManager::OnDisable() {
    Corvane::ParentalGate::ParentalGateManager::OnNumberButtonClicked.Unsubscribe(this);
    Corvane::EventsManager::EventRegister::EventStopListening<FadeScreen::FadeInCompleted>(this);
}

void MainMenuHUDManager::Start() {
    Services::AnalyticsManager::TriggerProgressEvent(Services::ProgressionStatus::Start,
                                                     Services::AnalyticsHelper::MAINMENU_OPENED);
    // Held at its largest value (a stored 2147483647) rather than wrapping round.
    const int visits = GameDataContainer::OpenGameCounter();
    // Must come before PlayGameStartVO, which reads the stored count back: a stored 0 becomes 1
    // here and matches GAME_OPEN_COUNT_FOR_PLAY_VO, while a stored 1 becomes 2 and plays nothing.
    GameDataContainer::SetOpenGameCounter(visits == std::numeric_limits<int>::max() ? visits : visits + 1);
    // A stored 0 means off. Music has its own switch, while effects and voice share the sound
    // switch.
    Corvane::Sound::Mute(SoundChannel::BackGround, GameDataContainer::MusicOnOff() == 0);
    Corvane::Sound::Mute(SoundChannel::SFX, GameDataContainer::SoundOnOff() == 0);
    Corvane::Sound::Mute(SoundChannel::VoiceOver, GameDataContainer::SoundOnOff() == 0);
    if (!GameDataContainer::IsBackFromParentalGate) {
        Corvane::Sound::PlayMusic(AudioClipName::BGMusic);
        Corvane::Sound::SetMusicVolume(AudioClipName::MainSceneBGVolume);
    }
    // Silences leftover speech first; placed after PlayGameStartVO it would cut off the greeting.
    Corvane::Sound::StopSaying();
    PlayGameStartVO();
    AdvertisementManager::ShowBanner();
}

void MainMenuHUDManager::Update() {
    // The device's back key asks first, whatever is open; pressed again it closes the question.
    if (!Engine::Input::BackKeyDown()) return;
    if (m_LeaveQuestion)
        m_LeaveQuestion->Ask();
    else
        OnExitGame();
}

void MainMenuHUDManager::PlayGameStartVO() {
    if (GameDataContainer::OpenGameCounter() != GAME_OPEN_COUNT_FOR_PLAY_VO) return;
    Corvane::Sound::Say(AudioClipName::CelebratingHalloweenTogether);
}

bool MainMenuHUDManager::IsAnyPopupOpned() const {
    if (m_IsParentalLockOpned) return true;
    if (m_LeaveQuestion && m_LeaveQuestion->IsAsking()) return true;
    return m_Popup && m_Popup->IsPopupOpned();
}

bool MainMenuHUDManager::JukeboxOn() const { return m_JukeBox && m_JukeBox->IsJukeboxOn(); }

void MainMenuHUDManager::OpenPaintScene() {
    OpenActivity(SceneName::PaintScene, GameDataContainer::IsPaintTutorialCompleted(),
                 AudioClipName::CharacterSelectionFacePaint);
}

void MainMenuHUDManager::OpenCostumeScene() {
    OpenActivity(SceneName::DressUpScene, GameDataContainer::IsDressUpTutorialCompleted(),
                 AudioClipName::CharacterSelectionDressup);
}

// Shared by both activities; a running jukebox turns the request away before anything changes. The
// selection voice line waits until the activity's tutorial is done: with the paint tutorial
// unfinished, the popup opens without it.
void MainMenuHUDManager::OpenActivity(SceneName scene, bool tutorialCompleted, const char* selectionVoiceOver) {
    if (JukeboxOn()) return;
    Corvane::Sound::Play(AudioClipName::HomeScreenClickSFX);
    AdvertisementManager::HideBanner();
    GameDataContainer::IsBackFromParentalGate = false;
    if (m_Popup) m_Popup->Show(scene);
    if (tutorialCompleted) Corvane::Sound::Say(selectionVoiceOver);
}

void MainMenuHUDManager::OpenParentalScreen() {
    if (JukeboxOn()) return;
    AdvertisementManager::HideBanner();
    // Set before the gate appears, so IsAnyPopupOpned already answers true. OnParentalGateAnswer
    // must run to clear it, which is why the branch without a gate calls it with false.
    m_IsParentalLockOpned = true;
    Corvane::Sound::Play(AudioClipName::HomeScreenClickSFX);
    Corvane::Sound::Say(AudioClipName::ParentalGateVO);
    if (auto* gate = Corvane::ParentalGate::ParentalGateManager::Instance) {
        // The parent section's pictures decode while the grown-up answers.
        Managers::PreloadScene(SceneName::ParentalScene);
        gate->Show([this](bool unlock) { OnParentalGateAnswer(unlock); });
    } else {
        Engine::Log::Warning("MainMenuHUDManager: there is no parental gate; the parent section stays closed");
        OnParentalGateAnswer(false);
    }
}

// An unlock leaves the banner hidden and starts the load; a refusal brings back the banner that
// OpenParentalScreen hid. Both then stop the gate's spoken line and release the popup flag.
void MainMenuHUDManager::OnParentalGateAnswer(bool unlock) {
    if (unlock) {
        GameDataContainer::IsBackFromParentalGate = false;
        if (auto* loader = Managers::SceneLoadManager::Instance) loader->LoadScene(SceneName::ParentalScene, true);
    } else {
        AdvertisementManager::ShowBanner();
    }
    Corvane::Sound::StopSaying();
    Corvane::Sound::Play(AudioClipName::ClosePopupSFX);
    StartRoutine(SetParentalLockPopupBool());
}

// Waits out the frame so that an object asking IsAnyPopupOpned after the answer, but within the
// same frame, still hears that a popup is open.
Engine::Routine MainMenuHUDManager::SetParentalLockPopupBool() {
    co_await Engine::EndOfFrame{};
    m_IsParentalLockOpned = false;
}

void MainMenuHUDManager::OnParentalNumberClicked(int) { Corvane::Sound::Play(AudioClipName::EnterNumbersSFX); }

void MainMenuHUDManager::OnEvent(FadeScreen::FadeInCompleted record) {
    // A load already under way wins: another completed fade is dropped rather than starting a
    // second load.
    if (Managers::SceneLoadManager::IsSceneLoading) return;
    AdvertisementManager::HideBanner();
    Engine::Log::Info("Opening " + std::string(ToString(record.SceneName)) + " with CharacterType " +
                      std::string(ToString(GameDataContainer::CharacterType)));
    if (auto* loader = Managers::SceneLoadManager::Instance) loader->LoadScene(record.SceneName, true);
}

void MainMenuHUDManager::OnExitGame() {
    Engine::Log::Info("Quitting the game from the home screen");
    Engine::Application::Quit();
}

} // namespace Mooncap::Home
