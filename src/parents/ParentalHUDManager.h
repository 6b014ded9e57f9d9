#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "studio/ICommonMessageEvents.h"
#include "studio/ICrossAdGameEvents.h"
#include "studio/URLName.h"

namespace Engine {
class GameObject;
namespace UI {
class Toggle;
}
} // namespace Engine
namespace Corvane::AboutUs {
class AboutUsManager;
}

namespace Mooncap::ParentSection {

// Stored value of "DontShowRateUsAgain".
enum class ShowAgain : int32_t { Yes = 0, No = 1 };
// Values of GameDataContainer's MusicOnOff and SoundOnOff.
enum class SoundMusicOnOff : int32_t { Off = 0, On = 1 };

// What the controller works on in its scene; any may be missing (that part of the screen then does nothing).
struct ParentalHUDReferences {
    Corvane::AboutUs::AboutUsManager* aboutUsManager = nullptr;
    Engine::GameObject* rateUsButton = nullptr;
    Engine::UI::Toggle* musicToggle = nullptr;
    Engine::UI::Toggle* soundToggle = nullptr;
    Engine::GameObject* musicOffImage = nullptr; // shown while the music is off
    Engine::GameObject* soundOffImage = nullptr; // shown while the sound is off
};

// The parent section's controller: the music and sound switches, the rating request (on the visits of the
// Fibonacci numbers 2, 3, 5, 8, 13 ... and after the first closing of the about-us page, until the parent has
// gone to the store page), the storage-permission request on the first two visits, sharing, the studio's other
// apps, the about-us page and the way back to the home screen. Listens to the message boxes, the other-apps
// popup and the about-us page while enabled.
//
// The three visit counters live in the preferences store and in class-wide copies read once at start-up by
// InitPlayPrefs; every setter stores and saves at once.
class ParentalHUDManager : public Engine::Component,
                           public Corvane::CommonMessageBox::ICommonMessageEvents,
                           public Corvane::CrossAdvertisement::ICrossAdGameEvents {
public:
    static constexpr const char* OPEN_PARENTAL_SCENE_COUNTER_KEY = "ShowRateUsCounter";
    static constexpr const char* ABOUT_US_OPEN_COUNTER_KEY = "AboutUsOpenCounter";
    static constexpr const char* DONT_SHOW_RATEUS_AGAIN_KEY = "DontShowRateUsAgain";

    static constexpr const char* SHARE_MESSAGE = "My baby is having great fun with this brand new Pipkin game! The "
                                                 "game is full of fun, facts and learning!";
    static constexpr const char* RATE_US_MESSAGE =
        "We are happy to know your kid enjoys our app! Your feedback is important for Pipkin and her team!";
    static constexpr const char* PERMISSION_REQUEST_MESSAGE =
        "Dear parents, granting storage permission will allow Pipkin characters to wear the dressings and "
        "face-paints created by your kids in other areas of the game apart from the face-paint and dress-shops.";

    static constexpr int MIN_FIBONACI_NUMBER = 2;             // visit counts below it never bring a request
    static constexpr int OPEN_ABOUT_US_COUNT_FOR_RATE_US = 1; // about-us closings that bring a request
    static constexpr int PERMISSION_POPUP_MAX_COUNT = 2;      // last visit with the permission request

    // Reads the three counters (default 0). Called once by the loading step.
    static void InitPlayPrefs();

    // Visits of the parent section since installation.
    static int OpenParentalSceneCounter() { return s_OpenParentalSceneCounter; }
    static void SetOpenParentalSceneCounter(int value);
    // Closings of the about-us page since installation.
    static int AboutUsOpenCounter() { return s_AboutUsOpenCounter; }
    static void SetAboutUsOpenCounter(int value);
    // True once the parent went to the store page from here: no more rating requests.
    static bool DontShowRateUsAgain() { return s_DontShowRateUsAgain; }
    static void SetDontShowRateUsAgain(bool value);

    // True for 2, 3, 5, 8, 13, 21 ... (numbers of the series 1, 2, 3, 5, 8 ... from MIN_FIBONACI_NUMBER on).
    static bool IsFibonaciNumber(int number);
    // The first maxNumber + 1 terms of 1, 2, 3, 5, 8, ..., in 32-bit arithmetic that wraps on overflow; empty
    // for a negative maxNumber. A failure while building is logged and the terms built so far are returned.
    static std::vector<int> FibonaciSeries(int maxNumber);

    explicit ParentalHUDManager(ParentalHUDReferences references) : m_References(references) {}

    // Handlers of the scene's controls.
    void OnBackButtonClicked();
    void OnShareButtonClicked();
    void OnMoreAppButtonClicked();
    void OnRateUSButtonClicked();
    void OnAboutUsButtonClicked();
    void OnMusicChanged();
    void OnSoundChanged();

    // Message-box answers.
    void OnYesRateAllowOKTriggered(Corvane::CommonMessageBox::MessageBoxTye box,
                                   Corvane::CommonMessageBox::ButtonType button) override;
    void OnNoCancelDontAllowTriggered(Corvane::CommonMessageBox::MessageBoxTye box,
                                      Corvane::CommonMessageBox::ButtonType button) override;
    void OnLaterTriggered(Corvane::CommonMessageBox::MessageBoxTye box,
                          Corvane::CommonMessageBox::ButtonType button) override;
    void OnCloseTriggered(Corvane::CommonMessageBox::MessageBoxTye box,
                          Corvane::CommonMessageBox::ButtonType button) override;

    // Other-apps popup reports.
    void OnNetworkError(const std::string& message) override;
    void OnImageDownloadFailed(const std::string& message) override;
    void OnAPIResponseFailed(const std::string& message) override;
    void OnGameButtonClicked(const std::string& gameName) override;
    void OnResponseReceived() override;
    void OnCloseButtonCliked() override;
    void OnLearnMoreButtonClicked() override;

    // About-us page notifications.
    void OnAboutUsClosed();
    void OnAnyAboutButtonClicked(Corvane::AboutUs::URLName link);

    // Back to the values of a fresh process (tests).
    static void ResetToProcessStart();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowRateUsPopup(bool ignoreCount);
    void ShowPermissionRequestPopup();
    void SetMusicSoundToggle();
    void HandleBackKey();
    static void PlayClick();
    static void Store(const char* key, int value);

    ParentalHUDReferences m_References;
    uint64_t m_AboutUsClosedFrame = UINT64_MAX;

    static inline int s_OpenParentalSceneCounter = 0;
    static inline int s_AboutUsOpenCounter = 0;
    static inline bool s_DontShowRateUsAgain = false;
};

} // namespace Mooncap::ParentSection
