/*
 * Exercises the popup that lists the studio's other apps, with a fake standing in for the network
 * check. Showing the popup starts a probe whose answer arrives in a later frame, and only then is
 * the list file read or an error reported. The tests therefore set the reachability, call Show,
 * run a frame and compare the listener's record with the number of apps listed. Settings and
 * reachability are global, so the fixture puts both back before its members go.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "studio/CrossAdvertiseManager.h"
#include "studio/StudioSettings.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using namespace Corvane::CrossAdvertisement;

// Adds a word and a space for each call, so one comparison checks which events came, in what order
// and how often. The failed response leaves its message out, because that test looks for the path
// in the log instead.
struct RecordingListener : ICrossAdGameEvents {
    void OnNetworkError(const std::string& message) override { heard += "network(" + message + ") "; }
    void OnImageDownloadFailed(const std::string& message) override { heard += "image(" + message + ") "; }
    void OnAPIResponseFailed(const std::string&) override { heard += "api "; }
    void OnGameButtonClicked(const std::string& gameName) override { heard += "game(" + gameName + ") "; }
    void OnResponseReceived() override { heard += "response "; }
    void OnCloseButtonCliked() override { heard += "close "; }
    void OnLearnMoreButtonClicked() override { heard += "learn "; }
    std::string heard;
};

class CrossPromotionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Studio::StudioSettings settings;
        settings.otherAppsFile = std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/data/other_apps.json";
        settings.learnMoreLink = "https://studio.example/games";
        Corvane::Studio::StudioSettings::SetCurrent(settings);
        // The manager asks through this pointer to a member of the fixture, so TearDown has to
        // reset it before the member is destroyed.
        Engine::Reachability::SetCurrent(&m_Reachability);

        Engine::GameObject* root = Engine::GameObject::Create("CrossAdvertisement");
        m_Popup = Engine::GameObject::Create("OtherAppsPopup", root);
        // The callback receives the apps to display. Only their number is kept, and it stays 0
        // when nothing is listed.
        m_Manager = root->AddComponent<CrossAdvertiseManager>(
            m_Popup, [this](const std::vector<OtherApp>& apps) { m_Listed = apps.size(); });
        m_Manager->AddCrossAdGameEvent(&m_Listener);
    }
    void TearDown() override {
        Engine::Reachability::SetCurrent(nullptr);
        Corvane::Studio::StudioSettings::SetCurrent(std::nullopt);
        EngineFixture::TearDown();
    }

    Engine::FakeReachability m_Reachability{false};
    RecordingListener m_Listener;
    CrossAdvertiseManager* m_Manager = nullptr;
    Engine::GameObject* m_Popup = nullptr;
    size_t m_Listed = 0;
};

TEST_F(CrossPromotionTest, OfflineTheOpenPopupReportsTheNetworkError) {
    EXPECT_FALSE(m_Manager->IsPopupOpned());
    m_Manager->Show();
    EXPECT_TRUE(m_Manager->IsPopupOpned());
    EXPECT_EQ(m_Reachability.ProbesStarted(), 1);
    EXPECT_EQ(m_Listener.heard, ""); // the answer comes in a later frame
    RunFrames(1);
    EXPECT_EQ(m_Listener.heard, "network(Internet is not reachable) ");
    EXPECT_EQ(m_Listed, 0u);
    EXPECT_TRUE(m_Manager->IsPopupOpned()); // closing it is the listener's decision
}

TEST_F(CrossPromotionTest, OnlineTheGamesAreListedAndTheirButtonsOpenTheStore) {
    m_Reachability.SetReachable(true);
    m_Manager->Show();
    RunFrames(1);
    EXPECT_EQ(m_Listener.heard, "response ");
    // Three is the number of entries in the game's own data file, so adding or removing an app
    // there means changing this test.
    ASSERT_EQ(m_Listed, 3u);
    ASSERT_EQ(m_Manager->Apps().size(), 3u);

    // A copy, so the name and link stay usable whatever the manager does with its list.
    const OtherApp first = m_Manager->Apps()[0];
    m_Manager->OnGameButtonClicked(first.name);
    m_Manager->OnLearnMoreButtonClicked();
    EXPECT_EQ(m_Platform.OpenedUrls(), (std::vector<std::string>{first.storeLink, "https://studio.example/games"}));
    m_Manager->OnCloseButtonClicked();
    EXPECT_EQ(m_Listener.heard, "response game(" + first.name + ") learn close ");
    EXPECT_FALSE(m_Manager->IsPopupOpned());
}

TEST_F(CrossPromotionTest, ABrokenListIsAFailedResponse) {
    TempFolder folder;
    const std::string path = (folder.Path() / "apps.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. The JSON is well formed, so the refusal comes from what the entry contains.
    std::ofstream(path) << R"({"apps": [{"name": "Has Space", "title": "T", "storeLink": "https://x"}]})";
    Corvane::Studio::StudioSettings settings;
    settings.otherAppsFile = path;
    // The manager already exists at this point, so it must look up the file name when it shows the
    // list and not when it is created.
    Corvane::Studio::StudioSettings::SetCurrent(settings);
    m_Reachability.SetReachable(true);
    Engine::LogCapture log;
    m_Manager->Show();
    RunFrames(1);
    EXPECT_EQ(m_Listener.heard, "api ");
    EXPECT_TRUE(log.Contains(path));
    EXPECT_EQ(m_Listed, 0u);
}

TEST_F(CrossPromotionTest, AClosedPopupListsNothingButANetworkErrorIsStillReported) {
    m_Reachability.SetReachable(true);
    m_Manager->Show();
    // Hidden before the frame that delivers the answer, so a good answer finds the popup closed
    // and is dropped without an event.
    m_Manager->Hide();
    RunFrames(1);
    EXPECT_EQ(m_Listener.heard, "");
    EXPECT_EQ(m_Listed, 0u);

    m_Reachability.SetReachable(false);
    m_Manager->Show();
    m_Manager->Hide();
    RunFrames(1);
    EXPECT_EQ(m_Listener.heard, "network(Internet is not reachable) ");
}

TEST_F(CrossPromotionTest, ListenersAreRegisteredOnce) {
    Engine::LogCapture log;
    m_Manager->AddCrossAdGameEvent(&m_Listener);
    EXPECT_TRUE(log.Contains("already added"));
    m_Manager->OnLearnMoreButtonClicked();
    EXPECT_EQ(m_Listener.heard, "learn ");
    m_Manager->RemoveCrossAdGameEvent(&m_Listener);
    m_Manager->RemoveCrossAdGameEvent(&m_Listener);
    EXPECT_TRUE(log.Contains("already removed"));
    m_Manager->OnLearnMoreButtonClicked();
    EXPECT_EQ(m_Listener.heard, "learn ");
}

TEST_F(CrossPromotionTest, AnAnswerArrivingAfterTheManagerIsGoneIsDropped) {
    // Holding keeps the answer back over the first frame, so it is released only after the manager
    // has been destroyed. The listener still exists and would record a late call. From the
    // destruction on, m_Manager must not be used.
    m_Reachability.SetHolding(true);
    m_Manager->Show();
    Engine::Object::DestroyImmediate(&m_Manager->gameObject());
    RunFrames(1);
    m_Reachability.SetHolding(false);
    RunFrames(1);
    EXPECT_EQ(m_Listener.heard, "");
}

} // namespace
