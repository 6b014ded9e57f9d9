/*
 * Builds a test scene of buttons that each open one studio package, with a text line showing the
 * latest report. BuildStudioSandboxScene sets up services and studio objects first, then the
 * canvas, the report text and the controller, and last the button grid. While enabled, the
 * controller is registered with the managers and turns their callbacks into report lines; it also
 * closes answered message boxes and times the loading overlay. Buttons for the gate, boxes,
 * loading and other apps look up the manager's Instance when pressed, so a press without that
 * manager does nothing.
 */
#include "scenes/dev/StudioSandboxScene.h"

#include <functional>
#include <string>

#include "core/Constants.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "studio/AboutUsManager.h"
#include "studio/AboutUsPage.h"
#include "studio/CommonMessageBoxManager.h"
#include "studio/CrossAdvertiseManager.h"
#include "studio/Loading.h"
#include "studio/NativeShareManager.h"
#include "studio/ParentalGateManager.h"
#include "studio/StudioObjects.h"
#include "studio/StudioServices.h"
#include "studio/StudioWidgets.h"
#include "uikit/UiKit.h"

namespace Mooncap::Scenes {

namespace {

using namespace Corvane::CommonMessageBox;
using Corvane::CrossAdvertisement::CrossAdvertiseManager;

constexpr float LOADING_DEMO_SECONDS = 3.0f;
constexpr const char* SHARE_DEMO_MESSAGE = "Look at this Halloween game!";

// Tells what happened and closes answered boxes; mirrors what the game's scenes do with the reports.
class StudioSandboxController : public Engine::Component,
                                public ICommonMessageEvents,
                                public Corvane::CrossAdvertisement::ICrossAdGameEvents {
public:
    // The text is borrowed, not owned, and Tell uses it without a null check, so it must be valid
    // for as long as reports can arrive.
    explicit StudioSandboxController(Engine::UI::Text* report) : m_Report(report) {}

    // Starts the countdown that Update finishes. Without a Loading instance the countdown stays
    // untouched; a second call during a countdown sets it back to 3 seconds instead of adding to
    // it.
    void ShowLoadingForAWhile() {
        if (!Corvane::LoadingManager::Loading::Instance) return;
        Corvane::LoadingManager::Loading::Instance->Show();
        m_LoadingLeft = LOADING_DEMO_SECONDS;
    }
    // Each report replaces the previous text on screen, so the log is where earlier lines can
    // still be read.
    void Tell(const std::string& line) {
        Engine::Log::Info("StudioSandbox: " + line);
        m_Report->SetText(line);
    }

    // The four answers differ only in the word passed to Answered, which reports and closes the
    // box in the same way for each.
    void OnYesRateAllowOKTriggered(MessageBoxTye box, ButtonType button) override { Answered("yes", box, button); }
    void OnNoCancelDontAllowTriggered(MessageBoxTye box, ButtonType button) override { Answered("no", box, button); }
    void OnLaterTriggered(MessageBoxTye box, ButtonType button) override { Answered("later", box, button); }
    void OnCloseTriggered(MessageBoxTye box, ButtonType button) override { Answered("close", box, button); }

    // The error is reported in every case, but the OK box appears only if the popup is open at
    // that moment; the popup is then hidden, even when there is no message box manager to show the
    // box.
    void OnNetworkError(const std::string& message) override {
        Tell("Other apps: network error \"" + message + "\"");
        auto* popup = CrossAdvertiseManager::Instance;
        if (popup && popup->IsPopupOpned()) {
            if (CommonMessageBoxManager::Instance)
                CommonMessageBoxManager::Instance->ShowMessageBox(MessageBoxTye::OK,
                                                                  Helper::Constants::NETWORK_ISSUE_MESSAGE);
            popup->Hide();
        }
    }
    void OnImageDownloadFailed(const std::string& message) override { Tell("Other apps: picture failed " + message); }
    void OnAPIResponseFailed(const std::string& message) override { Tell("Other apps: " + message); }
    void OnGameButtonClicked(const std::string& gameName) override { Tell("Other apps: " + gameName + "_Clicked"); }
    void OnResponseReceived() override { Tell("Other apps: response received"); }
    void OnCloseButtonCliked() override { Tell("Other apps: closed"); }
    void OnLearnMoreButtonClicked() override { Tell("Other apps: learn more"); }

protected:
    // Managers reached through Instance are skipped when null and not tried again until the next
    // enable, so they must exist before this component is enabled. The about-us and gate events
    // are static and need no instance. Passing this as the subscriber is what lets OnDisable find
    // the same subscriptions again.
    void OnEnable() override {
        if (CommonMessageBoxManager::Instance) CommonMessageBoxManager::Instance->AddIMessageEvent(this);
        if (CrossAdvertiseManager::Instance) CrossAdvertiseManager::Instance->AddCrossAdGameEvent(this);
        using Corvane::AboutUs::AboutUsManager;
        AboutUsManager::OnAboutUsClosed.Subscribe(this, [this] { Tell("About us: closed"); });
        AboutUsManager::OnAnyLinkClicked.Subscribe(this, [this](Corvane::AboutUs::URLName link) {
            Tell("About us: " + std::string(ToString(link)) + "_Clicked");
        });
        // Reports single digits as they are pressed; the gate's final result arrives separately,
        // through the callback given to Show.
        Corvane::ParentalGate::ParentalGateManager::OnNumberButtonClicked.Subscribe(
            this, [this](int digit) { Tell("Parental gate: pressed " + std::to_string(digit)); });
    }
    // Undoes each registration of OnEnable. The subscribed lambdas capture this, so one left
    // behind could call into a destroyed controller; a new subscription above needs its
    // counterpart here.
    void OnDisable() override {
        if (CommonMessageBoxManager::Instance) CommonMessageBoxManager::Instance->RemoveIMessageEvent(this);
        if (CrossAdvertiseManager::Instance) CrossAdvertiseManager::Instance->RemoveCrossAdGameEvent(this);
        Corvane::AboutUs::AboutUsManager::OnAboutUsClosed.Unsubscribe(this);
        Corvane::AboutUs::AboutUsManager::OnAnyLinkClicked.Unsubscribe(this);
        Corvane::ParentalGate::ParentalGateManager::OnNumberButtonClicked.Unsubscribe(this);
    }
    // Hides the overlay once, in the frame where the countdown reaches zero or passes it. With
    // frames of 0.5 seconds, 3.0 falls to 0 in the sixth frame, which calls Hide; the seventh
    // returns at the first line.
    void Update() override {
        if (m_LoadingLeft <= 0) return;
        m_LoadingLeft -= Engine::Time::DeltaTime();
        if (m_LoadingLeft <= 0 && Corvane::LoadingManager::Loading::Instance)
            Corvane::LoadingManager::Loading::Instance->Hide();
    }

private:
    void Answered(const char* answer, MessageBoxTye box, ButtonType button) {
        Tell(std::string("Message box ") + std::string(ToString(box)) + ": " + answer + " (" +
             std::string(ToString(button)) + ")");
        // The box type from the report is passed on, so the request names the box that was
        // answered, which matters when "Two boxes" has asked for two.
        if (CommonMessageBoxManager::Instance) CommonMessageBoxManager::Instance->HideMessageBox(box);
    }

    Engine::UI::Text* m_Report;
    // Seconds left for the overlay; zero or less means no countdown is running.
    float m_LoadingLeft = 0;
};

} // namespace

void BuildStudioSandboxScene() {
    Corvane::Studio::InstallStudioServices(!Engine::Platform::Current().IsHeadless());
    Corvane::Studio::CreateStudioObjects();

    MakeCamera(NIGHT_BLUE);
    Engine::GameObject* canvas = MakeCanvas("StudioSandboxCanvas", 0);
    MakeFullScreenArt(canvas, "Background", Art::PARENT_BACKGROUND, DEEP_PURPLE);
    MakeLabel(canvas, "Title", "Studio packages", {0, 440}, 72, MOON_CREAM)->SetBold(true);
    Engine::UI::Text* report = MakeLabel(canvas, "Report", "Press a button", {0, -440}, 44, MOON_CREAM);
    // The "About us" button keeps this pointer and opens the page by activating its game object,
    // so the manager must live as long as the button can be pressed.
    Corvane::AboutUs::AboutUsManager* aboutUs = Corvane::AboutUs::CreateAboutUsPage();
    auto* controller = canvas->AddComponent<StudioSandboxController>(report);

    struct Entry {
        const char* label;
        std::function<void()> open;
    };
    // Returns an action that shows the box later, when called. Type and text are captured by value
    // because the parameters are gone by the time a button is pressed.
    auto box = [](MessageBoxTye type, std::string text) {
        return [type, text] {
            if (CommonMessageBoxManager::Instance) CommonMessageBoxManager::Instance->ShowMessageBox(type, text);
        };
    };
    const Entry entries[] = {
        {"Parental gate",
         [controller] {
             if (auto* gate = Corvane::ParentalGate::ParentalGateManager::Instance)
                 gate->Show([controller](bool unlocked) {
                     controller->Tell(std::string("Parental gate answered ") + (unlocked ? "true" : "false"));
                 });
         }},
        {"YesNoClose", box(MessageBoxTye::YesNoClose, "Love this paint?")},
        {"OKCancel", box(MessageBoxTye::OKCancel, "Start again with a clean face?")},
        {"OK", box(MessageBoxTye::OK, Helper::Constants::NETWORK_ISSUE_MESSAGE)},
        {"YesNoLater", box(MessageBoxTye::YesNoLater, "Would you like to hear about new costumes?")},
        {"RateUs", box(MessageBoxTye::RateUs, "We are happy to know your kid enjoys our app!")},
        {"AllowDontAllow", box(MessageBoxTye::AllowDontAllow, "May the game keep the painted faces?")},
        {"Two boxes",
         [box] {
             // The trailing parentheses run the returned action at once, so the second box is
             // requested before the first has been answered.
             box(MessageBoxTye::RateUs, "First: the rating request.")();
             box(MessageBoxTye::AllowDontAllow, "Second: the permission request.")();
         }},
        {"Loading", [controller] { controller->ShowLoadingForAWhile(); }},
        {"Other apps",
         [] {
             if (CrossAdvertiseManager::Instance) CrossAdvertiseManager::Instance->Show();
         }},
        {"Share",
         [controller] {
             Corvane::NativeShare::NativeShareManager::ShareAppWithMessage(SHARE_DEMO_MESSAGE);
             // Says only that the request was made; no result of the sharing is read.
             controller->Tell("Share: asked the platform to share the game");
         }},
        {"About us", [aboutUs] { aboutUs->gameObject().SetActive(true); }},
    };
    // The 1.5 in the position below is (COLUMNS - 1) / 2, which centres the rows around x = 0, so
    // the two must change together.
    constexpr int COLUMNS = 4;
    constexpr Engine::Vector2 SIZE{360, 120};
    int index = 0;
    for (const Entry& entry : entries) {
        // Fills rows from left to right, top to bottom. Index 0 lands at (-630, 230), index 5 in
        // column 1 of row 1 at (-210, 40), and the last, index 11, at (630, -150). Steps of 420
        // and 190 leave gaps of 60 and 70 between buttons of 360 by 120.
        const Engine::Vector2 position{(static_cast<float>(index % COLUMNS) - 1.5f) * 420,
                                       230 - static_cast<float>(index / COLUMNS) * 190};
        Engine::UI::Button* button =
            Corvane::Studio::MakeArtButton(canvas, std::string(entry.label) + "Button", Art::MESSAGEBOX_BUTTON,
                                           position, SIZE, PUMPKIN_ORANGE, entry.open);
        Corvane::Studio::AddButtonLabel(button, entry.label, 40, MOON_CREAM);
        ++index;
    }
}

} // namespace Mooncap::Scenes
