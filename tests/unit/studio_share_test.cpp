/*
 * Follows a shared message from NativeShareManager to the current share service, and the service's
 * result back to the player as a brief confirmation or a log line. A recording service and example
 * store links stand in for the real ones, so the exact text can be compared. The last test calls
 * the clipboard service directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/ShareService.h"
#include "studio/NativeShareManager.h"
#include "studio/ShareConfirmation.h"
#include "studio/StudioSettings.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::NativeShare::NativeShareManager;
using Corvane::NativeShare::ShareConfirmation;

constexpr const char* SHARE_MESSAGE =
    "My baby is having great fun with this brand new Pipkin game! The game is full of fun, facts and learning!";

class ShareTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Studio::StudioSettings settings;
        settings.androidStoreLink = "https://play.example/halloween";
        settings.iosStoreLink = "https://apps.example/halloween";
        Corvane::Studio::StudioSettings::SetCurrent(settings);
        Engine::ShareService::SetCurrent(&m_Service);
    }
    // The service was handed over as a pointer to a member of this fixture, so it is withdrawn
    // before that member is destroyed.
    void TearDown() override {
        Engine::ShareService::SetCurrent(nullptr);
        Corvane::Studio::StudioSettings::SetCurrent(std::nullopt);
        EngineFixture::TearDown();
    }
    // Reports a clipboard copy until a test sets another result.
    Engine::RecordingShareService m_Service{Engine::ShareService::Result::CopiedToClipboard};
};

TEST_F(ShareTest, TheTextIsTheMessageAndBothStoreLinksWithTheirLabels) {
    NativeShareManager::ShareAppWithMessage(SHARE_MESSAGE);
    ASSERT_EQ(m_Service.Texts().size(), 1u);
    EXPECT_EQ(m_Service.Texts()[0], std::string(SHARE_MESSAGE) + "\nAndroid Link : https://play.example/halloween"
                                                                 "\nIOS link : https://apps.example/halloween");
}

// The line break comes before each link, so leaving a store out leaves no blank line or trailing
// break.
TEST_F(ShareTest, AStoreWithoutAnAddressHasNoLine) {
    EXPECT_EQ(NativeShareManager::BuildShareText("Hi", "https://play.example/h", ""),
              "Hi\nAndroid Link : https://play.example/h");
    EXPECT_EQ(NativeShareManager::BuildShareText("Hi", "", ""), "Hi");
}

TEST_F(ShareTest, TheClipboardIsConfirmedBrieflyAndAFailureIsLogged) {
    NativeShareManager::ShareAppWithMessage("Hello");
    ASSERT_NE(ShareConfirmation::Instance, nullptr);
    RunFrames(1);
    EXPECT_EQ(ShareConfirmation::Instance->ShownText(), "Copied to the clipboard");
    // The extra 0.05 seconds carries the frames past the end of the display time, not just up to
    // it.
    RunSeconds(ShareConfirmation::SHOW_SECONDS + 0.05);
    EXPECT_FALSE(ShareConfirmation::Instance->IsShown());

    // The first confirmation has already gone, so the last check shows that a failed share does
    // not bring it up again.
    m_Service.SetResult(Engine::ShareService::Result::Failed);
    Engine::LogCapture log;
    NativeShareManager::ShareAppWithMessage("Hello");
    EXPECT_TRUE(log.Contains("could not be shared"));
    EXPECT_FALSE(ShareConfirmation::Instance->IsShown());
}

TEST_F(ShareTest, WithoutAWindowTheClipboardRefusesWithALogLine) {
    Engine::ClipboardShareService clipboard;
    Engine::LogCapture log;
    EXPECT_EQ(clipboard.ShareText("Hello"), Engine::ShareService::Result::Failed);
    EXPECT_TRUE(log.Contains("no clipboard"));
}

} // namespace
