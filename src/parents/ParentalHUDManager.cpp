/*
 * Runs the parent section's screen: its buttons, its sound and music switches, the requests to
 * rate the app or allow storage, and the back key. The visit count, the about-us count and the
 * flag that ends rating requests are static, so they outlive one visit; InitPlayPrefs loads them
 * and their setters change memory and store together. Start counts the visit before the requests
 * are considered, because they depend on that count. Message boxes, the other-apps popup and the
 * about-us page answer through callbacks registered in OnEnable and removed in OnDisable.
 */
#include "parents/ParentalHUDManager.h"

#include <algorithm>
#include <climits>
#include <exception>

#include "core/Constants.h"
#include "core/GameDataContainer.h"
#include "core/PermissionRequestHelper.h"
#include "core/SceneLoadManager.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PreferencesStore.h"
#include "engine/ui/Toggle.h"
#include "parents/RateUsManager.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsManager.h"
#include "studio/AboutUsManager.h"
#include "studio/CommonMessageBoxManager.h"
#include "studio/CrossAdvertiseManager.h"
#include "studio/NativeShareManager.h"

namespace Mooncap::ParentSection {

namespace {
using AudioClipNames::AudioClipName;
using Corvane::CommonMessageBox::ButtonType;
using Corvane::CommonMessageBox::CommonMessageBoxManager;
using Corvane::CommonMessageBox::MessageBoxTye;
using Corvane::CrossAdvertisement::CrossAdvertiseManager;
using Corvane::Sound::SoundChannel;
using Services::AnalyticsHelper;
using Services::AnalyticsManager;
using Services::ProgressionStatus;
using Utilities::GameDataContainer;

constexpr int ON = static_cast<int>(SoundMusicOnOff::On);
constexpr int OFF = static_cast<int>(SoundMusicOnOff::Off);
// The last term of the series below INT_MAX is its 45th (1836311903); later terms wrap around.
constexpr int LAST_UNWRAPPED_TERM_INDEX = 44;

// Without a manager the question is lost but the caller carries on, so the screen still works and
// the log keeps the text.
void ShowBox(MessageBoxTye type, const char* text) {
    if (CommonMessageBoxManager::Instance)
        CommonMessageBoxManager::Instance->ShowMessageBox(type, text);
    else
        Engine::Log::Error("ParentalHUDManager: no message box exists to ask \"" + std::string(text) + "\"");
}
void HideBox(MessageBoxTye type) {
    if (CommonMessageBoxManager::Instance) CommonMessageBoxManager::Instance->HideMessageBox(type);
}
// Accepts null, so a layout that lacks one of the referenced objects leaves the other updates
// working.
void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

// Assigns the statics directly instead of through the setters, which would write each value
// straight back to the store. It has to run before Start: counting from zero would store 1 over
// the saved visit count.
void ParentalHUDManager::InitPlayPrefs() {
    const Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    s_OpenParentalSceneCounter = store.GetInt(OPEN_PARENTAL_SCENE_COUNTER_KEY, 0);
    s_AboutUsOpenCounter = store.GetInt(ABOUT_US_OPEN_COUNTER_KEY, 0);
    // Only the number of ShowAgain::No ends the requests; any other stored number leaves them on.
    s_DontShowRateUsAgain = store.GetInt(DONT_SHOW_RATEUS_AGAIN_KEY, 0) == static_cast<int>(ShowAgain::No);
}

void ParentalHUDManager::Store(const char* key, int value) {
    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    store.SetInt(key, value);
    // The visit count is stored as the section opens, the switches as they are tapped: the disk's confirmation
    // (a flush of about 20 ms) is left to the loader thread instead of stalling that frame.
    store.SaveInBackground();
}

void ParentalHUDManager::SetOpenParentalSceneCounter(int value) {
    s_OpenParentalSceneCounter = value;
    Store(OPEN_PARENTAL_SCENE_COUNTER_KEY, value);
}

void ParentalHUDManager::SetAboutUsOpenCounter(int value) {
    s_AboutUsOpenCounter = value;
    Store(ABOUT_US_OPEN_COUNTER_KEY, value);
}

void ParentalHUDManager::SetDontShowRateUsAgain(bool value) {
    s_DontShowRateUsAgain = value;
    Store(DONT_SHOW_RATEUS_AGAIN_KEY, static_cast<int>(value ? ShowAgain::No : ShowAgain::Yes));
}

// Clears memory only. The stored values stay, and InitPlayPrefs brings them back.
void ParentalHUDManager::ResetToProcessStart() {
    s_OpenParentalSceneCounter = 0;
    s_AboutUsOpenCounter = 0;
    s_DontShowRateUsAgain = false;
}

// Returns maxNumber + 1 terms, not the terms up to maxNumber, and starts at 1, 2 without a
// repeated 1. For 4 the sums are 0+1, 1+1, 1+2, 2+3 and 3+5, giving 1, 2, 3, 5, 8. A negative
// argument gives an empty list.
std::vector<int> ParentalHUDManager::FibonaciSeries(int maxNumber) {
    std::vector<int> series;
    if (maxNumber < 0) return series;
    try {
        uint32_t first = 0, second = 1; // unsigned: the sum wraps like 32-bit integer addition
        // The index is 64 bits wide because an int one would overflow on the last increment when
        // maxNumber is INT_MAX.
        for (int64_t i = 0; i <= maxNumber; ++i) {
            const uint32_t sum = first + second;
            series.push_back(static_cast<int>(sum));
            first = second;
            second = sum;
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("FibonaciSeries ") + error.what());
    }
    return series;
}

bool ParentalHUDManager::IsFibonaciNumber(int number) {
    if (number < MIN_FIBONACI_NUMBER) return false;
    // Every term up to `number` is among its first number + 1 terms, and all that fit in an int among the first
    // 45; asking for no more keeps a huge stored count from building a list of billions.
    const std::vector<int> series = FibonaciSeries(std::min(number, LAST_UNWRAPPED_TERM_INDEX));
    // For 4 the list is 1, 2, 3, 5, 8 and the answer is false; for 5 it is 1, 2, 3, 5, 8, 13 and
    // the answer is true.
    return std::find(series.begin(), series.end(), number) != series.end();
}

// Asks for a rating on visits 1, 2, 3, 5, 8, 13 and so on, so the requests grow rarer. ignoreCount
// skips that test but not the parent's stored choice, which is checked first.
void ParentalHUDManager::ShowRateUsPopup(bool ignoreCount) {
    if (s_DontShowRateUsAgain) return;
    if (!ignoreCount && !IsFibonaciNumber(s_OpenParentalSceneCounter)) return;
    ShowBox(MessageBoxTye::RateUs, RATE_US_MESSAGE);
    PlayClick();
}

void ParentalHUDManager::ShowPermissionRequestPopup() {
    // On a desktop the permission always counts as granted, so this box never shows there.
    if (Utilities::PermissionRequestHelper::IsStorageWritePermissionGranted()) return;
    // Start has already counted this visit, so the visit whose number equals the limit still asks
    // and the one after it does not.
    if (s_OpenParentalSceneCounter > PERMISSION_POPUP_MAX_COUNT) return;
    PlayClick();
    ShowBox(MessageBoxTye::AllowDontAllow, PERMISSION_REQUEST_MESSAGE);
}

// The count is raised before ShowRateUsPopup and ShowPermissionRequestPopup read it, so the first
// visit is tested as 1, not 0.
void ParentalHUDManager::Start() {
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start, AnalyticsHelper::PARENTMENU_OPENED);
    SetActive(m_References.rateUsButton, !s_DontShowRateUsAgain);
    // Saturates: a damaged store holding the largest count must not wrap to a negative one.
    SetOpenParentalSceneCounter(s_OpenParentalSceneCounter == INT_MAX ? INT_MAX : s_OpenParentalSceneCounter + 1);
    ShowRateUsPopup(false);
    ShowPermissionRequestPopup();
    SetMusicSoundToggle();
    // The page starts hidden; OnAboutUsButtonClicked makes it active.
    if (m_References.aboutUsManager) m_References.aboutUsManager->gameObject().SetActive(false);
}

// Each registration here needs its counterpart in OnDisable. The two lambdas hold a bare this, so
// one left subscribed after the object is gone would call into freed memory.
void ParentalHUDManager::OnEnable() {
    if (CommonMessageBoxManager::Instance) CommonMessageBoxManager::Instance->AddIMessageEvent(this);
    if (CrossAdvertiseManager::Instance) CrossAdvertiseManager::Instance->AddCrossAdGameEvent(this);
    using Corvane::AboutUs::AboutUsManager;
    AboutUsManager::OnAboutUsClosed.Subscribe(this, [this] { OnAboutUsClosed(); });
    AboutUsManager::OnAnyLinkClicked.Subscribe(
        this, [this](Corvane::AboutUs::URLName link) { OnAnyAboutButtonClicked(link); });
}

void ParentalHUDManager::OnDisable() {
    if (CommonMessageBoxManager::Instance) CommonMessageBoxManager::Instance->RemoveIMessageEvent(this);
    if (CrossAdvertiseManager::Instance) CrossAdvertiseManager::Instance->RemoveCrossAdGameEvent(this);
    Corvane::AboutUs::AboutUsManager::OnAboutUsClosed.Unsubscribe(this);
    Corvane::AboutUs::AboutUsManager::OnAnyLinkClicked.Unsubscribe(this);
}

void ParentalHUDManager::Update() {
    if (Engine::Input::BackKeyDown()) HandleBackKey();
}

// The back key closes what is open on top, one layer per press, and otherwise leaves like the back button.
void ParentalHUDManager::HandleBackKey() {
    // The about-us page closes itself on the back key, possibly earlier in this same frame.
    const auto* aboutUs = m_References.aboutUsManager;
    // The frame test matters because the page no longer counts as shown once it has closed.
    // Without it the same press would go on to dismiss the rating box that OnAboutUsClosed may
    // just have opened, or leave the section.
    if ((aboutUs && aboutUs->IsShown()) || m_AboutUsClosedFrame == Engine::Time::FrameCount()) return;
    if (auto* boxes = CommonMessageBoxManager::Instance; boxes && boxes->CurrentMessageBox() != MessageBoxTye::None) {
        // As the box's own refusing button would (the OK box has only its OK).
        switch (const MessageBoxTye box = boxes->CurrentMessageBox()) {
        case MessageBoxTye::RateUs: boxes->OnButtonClicked(box, ButtonType::Cancel); break;
        case MessageBoxTye::AllowDontAllow: boxes->OnButtonClicked(box, ButtonType::DontAllow); break;
        case MessageBoxTye::OK: boxes->OnButtonClicked(box, ButtonType::OK); break;
        default: break; // a box of another screen: its owner answers it
        }
        // Returns for a foreign box too, so the press cannot reach the popup or leave the section
        // while any box is open.
        return;
    }
    if (auto* popup = CrossAdvertiseManager::Instance; popup && popup->IsPopupOpned()) {
        popup->OnCloseButtonClicked();
        return;
    }
    OnBackButtonClicked();
}

// Brings the switches in line with the saved settings. A saved value that is neither ON nor OFF
// leaves its switch, its picture and the mute state as they were.
void ParentalHUDManager::SetMusicSoundToggle() {
    const int sound = GameDataContainer::SoundOnOff();
    if (sound == ON || sound == OFF) {
        // Set without notifying, so that showing a saved value is not handled as a tap, which
        // would store it again and play the click.
        if (m_References.soundToggle) m_References.soundToggle->SetIsOnWithoutNotify(sound == ON);
        SetActive(m_References.soundOffImage, sound == OFF);
    }
    const int music = GameDataContainer::MusicOnOff();
    if (music == ON || music == OFF) {
        if (m_References.musicToggle) m_References.musicToggle->SetIsOnWithoutNotify(music == ON);
        // Only the background music is muted or unmuted here; the sound effects channel is set in
        // the two change handlers.
        Corvane::Sound::Mute(SoundChannel::BackGround, music == OFF);
        SetActive(m_References.musicOffImage, music == OFF);
    }
}

void ParentalHUDManager::OnMusicChanged() {
    // The switch already holds its new state when this runs. A missing switch counts as off, and
    // that is stored as well.
    const bool on = m_References.musicToggle && m_References.musicToggle->IsOn();
    SetActive(m_References.musicOffImage, !on);
    GameDataContainer::SetMusicOnOff(on ? ON : OFF);
    Corvane::Sound::Mute(SoundChannel::BackGround, !on);
    Engine::Log::Info(on ? "Parent section: music on, the background music plays"
                         : "Parent section: music off, the background music is muted");
    // Taken from the saved sound setting, not from the music switch: turning music on does not
    // bring back effects that were switched off.
    Corvane::Sound::Mute(SoundChannel::SFX, GameDataContainer::SoundOnOff() == OFF);
    PlayClick();
}

void ParentalHUDManager::OnSoundChanged() {
    const bool on = m_References.soundToggle && m_References.soundToggle->IsOn();
    SetActive(m_References.soundOffImage, !on);
    GameDataContainer::SetSoundOnOff(on ? ON : OFF);
    Engine::Log::Info(on ? "Parent section: sound on" : "Parent section: sound off, the sound effects are muted");
    // Voice-overs follow from the next start of the home screen.
    Corvane::Sound::Mute(SoundChannel::SFX, GameDataContainer::SoundOnOff() == OFF);
    PlayClick();
}

void ParentalHUDManager::OnRateUSButtonClicked() {
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, AnalyticsHelper::RATE_US_CLICKED);
    PlayClick();
    if (!RateUsManager::Instance) {
        Engine::Log::Error("ParentalHUDManager: no RateUsManager exists; the store page cannot open");
        return;
    }
    // The button goes once the store page is open; when it could not open it stays, under a note saying so.
    if (!RateUsManager::Instance->OnRateUs()) return;
    // Stored as well as kept in memory, so neither this visit nor a later one opens the rating box
    // again.
    SetDontShowRateUsAgain(true);
    SetActive(m_References.rateUsButton, false);
}

void ParentalHUDManager::OnAboutUsButtonClicked() {
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start, AnalyticsHelper::ABOUTUS_OPENED);
    // The visit to the page is counted when it closes, in OnAboutUsClosed, not here.
    if (m_References.aboutUsManager) m_References.aboutUsManager->gameObject().SetActive(true);
    PlayClick();
}

void ParentalHUDManager::OnShareButtonClicked() {
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, AnalyticsHelper::SHARE_APP_CLICKED);
    PlayClick();
    Corvane::NativeShare::NativeShareManager::ShareAppWithMessage(SHARE_MESSAGE);
}

void ParentalHUDManager::OnMoreAppButtonClicked() {
    if (CrossAdvertiseManager::Instance)
        CrossAdvertiseManager::Instance->Show();
    else
        Engine::Log::Error("ParentalHUDManager: no other-apps popup exists");
    PlayClick();
}

void ParentalHUDManager::OnBackButtonClicked() {
    // Set before the load is requested, so the flag is already there when the home screen opens.
    GameDataContainer::IsBackFromParentalGate = true;
    PlayClick();
    if (Managers::SceneLoadManager::Instance)
        Managers::SceneLoadManager::Instance->LoadScene(Helper::SceneName::MainMenuScene, true);
    else
        Engine::Log::Error("ParentalHUDManager: no scene loader exists; the home screen cannot open");
}

void ParentalHUDManager::PlayClick() { Corvane::Sound::Play(AudioClipName::EnterNumbersSFX); }

// Handles the agreeing button of each box, told apart by the box type, since the button itself is
// not looked at. A box of another type is left open and only the click sounds.
void ParentalHUDManager::OnYesRateAllowOKTriggered(MessageBoxTye box, ButtonType) {
    switch (box) {
    case MessageBoxTye::AllowDontAllow:
        HideBox(box);
        Utilities::PermissionRequestHelper::RequestForStorageWritePermission();
        break;
    case MessageBoxTye::RateUs:
        HideBox(box);
        // Not asked again once the store page opened; the button stays for the rest of this visit.
        if (RateUsManager::Instance && RateUsManager::Instance->OnRateUs()) SetDontShowRateUsAgain(true);
        break;
    case MessageBoxTye::OK: HideBox(box); break;
    default: break;
    }
    PlayClick();
}

void ParentalHUDManager::OnNoCancelDontAllowTriggered(MessageBoxTye box, ButtonType) {
    // Nothing is stored: the requests come back on their next turn.
    if (box == MessageBoxTye::AllowDontAllow || box == MessageBoxTye::RateUs) HideBox(box);
    PlayClick();
}

// Does nothing: the box is not hidden from here, nothing is stored and no click sounds.
void ParentalHUDManager::OnLaterTriggered(MessageBoxTye, ButtonType) {}

void ParentalHUDManager::OnCloseTriggered(MessageBoxTye, ButtonType) { PlayClick(); }

// The parent is told only while the other-apps popup is open, and the popup then gives way to the
// box. An error at any other time is just logged.
void ParentalHUDManager::OnNetworkError(const std::string& message) {
    Engine::Log::Warning("OnNetworkError " + message);
    auto* popup = CrossAdvertiseManager::Instance;
    if (popup && popup->IsPopupOpned()) {
        ShowBox(MessageBoxTye::OK, Helper::Constants::NETWORK_ISSUE_MESSAGE);
        popup->Hide();
    }
}

void ParentalHUDManager::OnImageDownloadFailed(const std::string&) {}

void ParentalHUDManager::OnAPIResponseFailed(const std::string& message) { Engine::Log::Warning(message); }

void ParentalHUDManager::OnGameButtonClicked(const std::string& gameName) {
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, gameName + AnalyticsHelper::BUTTON_CLICKED);
    PlayClick();
}

void ParentalHUDManager::OnResponseReceived() { Engine::Log::Info("response received"); }

void ParentalHUDManager::OnCloseButtonCliked() { Corvane::Sound::Play(AudioClipName::ClosePopupSFX); }

void ParentalHUDManager::OnLearnMoreButtonClicked() { PlayClick(); }

void ParentalHUDManager::OnAboutUsClosed() {
    // Noted first, for HandleBackKey to compare with the current frame.
    m_AboutUsClosedFrame = Engine::Time::FrameCount();
    // Stops at the largest int, as the visit count does, because adding one there would overflow.
    const int closings = s_AboutUsOpenCounter == INT_MAX ? INT_MAX : s_AboutUsOpenCounter + 1;
    SetAboutUsOpenCounter(closings);
    // The closing whose number equals the constant asks whatever the visit count is. On the others
    // the argument is false and the visit count decides, so a closing during visit 5 can ask and
    // one during visit 4 cannot.
    ShowRateUsPopup(closings == OPEN_ABOUT_US_COUNT_FOR_RATE_US);
    Corvane::Sound::Play(AudioClipName::ClosePopupSFX);
}

void ParentalHUDManager::OnAnyAboutButtonClicked(Corvane::AboutUs::URLName link) {
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete,
                                           std::string(ToString(link)) + AnalyticsHelper::BUTTON_CLICKED);
    PlayClick();
}

} // namespace Mooncap::ParentSection
