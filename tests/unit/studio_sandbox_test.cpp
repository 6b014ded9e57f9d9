/*
 * Drives the studio sandbox scene headless, from button click to the state of the manager behind
 * it. The fixture points the asset folder, settings and share service at test values, builds the
 * scene and runs two frames; the tests then find objects by name, click them and let frames or
 * seconds pass before checking. These settings are shared by the whole program, so teardown puts
 * them back. With MOONCAP_STUDIO_SHOTS set, the same steps also save screenshots.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Png.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/ShareService.h"
#include "engine/ui/Button.h"
#include "scenes/dev/StudioSandboxScene.h"
#include "studio/AboutUsManager.h"
#include "studio/CommonMessageBoxManager.h"
#include "studio/CrossAdvertiseManager.h"
#include "studio/Loading.h"
#include "studio/ParentalGateManager.h"
#include "studio/ShareConfirmation.h"
#include "studio/StudioSettings.h"
#include "support/HeadlessFixture.h"

namespace {

using namespace Corvane;
using CommonMessageBox::CommonMessageBoxManager;
using CommonMessageBox::MessageBoxTye;

// The sandbox scene as a parent would use it: each button opens its package, and the answers close again.
class StudioSandboxTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // A small screen keeps the software drawing quick; screenshots for a person to look at are full size.
        if (!std::getenv("MOONCAP_STUDIO_SHOTS")) SetScreenSize(480, 270);
        m_PreviousAssets = Engine::AssetFolder::Path();
        const std::string built = std::string(MOONCAP_TEST_BINARY_DIR) + "/src/assets";
        // Built assets are preferred, with the source folder as the fallback; the settings below
        // come from the source folder in either case.
        Engine::AssetFolder::Set(std::filesystem::exists(built) ? built : std::string(MOONCAP_SOURCE_ASSETS_DIR));
        Studio::StudioSettings::SetCurrent(
            Studio::StudioSettings::Load(std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/" + Studio::StudioSettings::FILE));
        // The service is installed before the scene is built and stays in place until the base
        // class has torn down.
        Engine::ShareService::SetCurrent(&m_Share);
        Mooncap::Scenes::BuildStudioSandboxScene();
        RunFrames(2);
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        Engine::ShareService::SetCurrent(nullptr);
        Studio::StudioSettings::SetCurrent(std::nullopt);
        Engine::AssetFolder::Set(m_PreviousAssets);
    }
    void Click(const std::string& button) {
        Engine::GameObject* object = Engine::GameObject::Find(button);
        // A failed ASSERT leaves only this helper, not the test that called it; the check keeps a
        // missing button from being dereferenced.
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<Engine::UI::Button>()->Click();
        RunFrames(1);
    }
    void Shot(const std::string& name) {
        if (std::getenv("MOONCAP_STUDIO_SHOTS"))
            Engine::SavePngFile(std::string(MOONCAP_TEST_BINARY_DIR) + "/studio_" + name + ".png", Screenshot());
    }

    // Reports every share as copied to the clipboard, the result for which the share test below
    // expects a confirmation.
    Engine::RecordingShareService m_Share{Engine::ShareService::Result::CopiedToClipboard};
    std::string m_PreviousAssets;
};

TEST_F(StudioSandboxTest, EveryBoxTypeOpensAndItsAnswerClosesIt) {
    Shot("sandbox");
    for (const char* type : {"YesNoClose", "OKCancel", "OK", "YesNoLater", "RateUs", "AllowDontAllow"}) {
        SCOPED_TRACE(type);
        // The type name gives both object names: "RateUs" clicks "RateUsButton" and then looks for
        // "RateUsMessageBox".
        Click(std::string(type) + "Button");
        RunSeconds(0.4); // the box has appeared
        Shot(type);
        ASSERT_NE(CommonMessageBoxManager::Instance->CurrentMessageBox(), MessageBoxTye::None);
        Engine::GameObject* box = Engine::GameObject::Find(std::string(type) + "MessageBox");
        ASSERT_NE(box, nullptr);
        // The first button of the row answers; the sandbox hides the box as the game's listeners do.
        Engine::UI::Button* answer = box->GetComponentInChildren<Engine::UI::Button>();
        ASSERT_NE(answer, nullptr);
        answer->Click();
        RunFrames(1);
        EXPECT_EQ(CommonMessageBoxManager::Instance->CurrentMessageBox(), MessageBoxTye::None);
    }
}

TEST_F(StudioSandboxTest, GateOverlayPopupShareAndAboutUsOpen) {
    // These object names are built from the visible label, spaces included, plus "Button".
    Click("Parental gateButton");
    EXPECT_TRUE(ParentalGate::ParentalGateManager::Instance->IsShown());
    RunSeconds(0.4);
    Shot("gate");
    Click("CloseButton");
    EXPECT_FALSE(ParentalGate::ParentalGateManager::Instance->IsShown());

    Click("LoadingButton");
    RunSeconds(0.5);
    Shot("loading");
    EXPECT_TRUE(LoadingManager::Loading::Instance->IsShown());
    // Nothing is clicked to close the overlay: it has to be hidden by itself about 3.5 seconds
    // after it was opened.
    RunSeconds(3);
    EXPECT_FALSE(LoadingManager::Loading::Instance->IsShown());

    // Headless the internet is unreachable: the popup reports it, the sandbox shows the network box and closes it.
    Click("Other appsButton");
    // The reachability answer comes in a later frame than the click, so frames must pass before
    // the popup can report it.
    RunFrames(2);
    RunSeconds(0.4);
    Shot("offline");
    EXPECT_FALSE(CrossAdvertisement::CrossAdvertiseManager::Instance->IsPopupOpned());
    EXPECT_EQ(CommonMessageBoxManager::Instance->CurrentMessageBox(), MessageBoxTye::OK);
    // Answers through the manager instead of a click, so that the box is dealt with before the
    // next button is tried.
    CommonMessageBoxManager::Instance->OnOKMessageBoxButtonClicked(CommonMessageBox::ButtonType::OK);

    Click("ShareButton");
    Shot("share");
    EXPECT_EQ(m_Share.Texts().size(), 1u);
    EXPECT_TRUE(NativeShare::ShareConfirmation::Instance->IsShown());

    Click("About usButton");
    Shot("aboutus");
    Engine::GameObject* page = Engine::GameObject::Find("AboutUsPage");
    ASSERT_NE(page, nullptr);
    Click("PrivacyPolicyButton");
    EXPECT_EQ(Headless().OpenedUrls().size(), 1u);
    // Closing deactivates the page, so the pointer found earlier is used to read its state.
    page->GetComponent<AboutUs::AboutUsManager>()->OnCloseButtonClicked();
    EXPECT_FALSE(page->ActiveSelf());
}

} // namespace
