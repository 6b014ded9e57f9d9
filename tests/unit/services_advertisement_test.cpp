/*
 * Checks how the static AdvertisementManager passes requests to an ad network and results back to
 * listeners, with its on/off switch kept in the preferences store. A fake network counts what
 * reaches it and gives a preset answer, while a listener writes down what it hears as one string.
 * Manager and store are shared by the whole process, so the fixture resets the manager around each
 * test and opens the store on a temporary folder.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/PreferencesStore.h"
#include "services/AdvertisementManager.h"
#include "support/TempFolder.h"

using Mooncap::Services::AdvertisementManager;
using Mooncap::Services::IAdvertisementNetwork;
using Mooncap::Services::IInterstitialAd;

namespace {

struct FakeNetwork : IAdvertisementNetwork {
    struct Counts {
        int bannerShown = 0, bannerHidden = 0, interstitials = 0;
    };
    explicit FakeNetwork(Counts& shared, InterstitialResult answer) : counts(shared), result(answer) {}
    void ShowBanner() override { ++counts.bannerShown; }
    void HideBanner() override { ++counts.bannerHidden; }
    InterstitialResult ShowInterstitial(std::function<void()> closed) override {
        ++counts.interstitials;
        // Held back instead of called, so a test decides when the ad closes.
        onClosed = std::move(closed);
        return result;
    }
    // A reference into the fixture, since the network object itself is handed over to the manager.
    Counts& counts;
    InterstitialResult result;
    std::function<void()> onClosed;
};

struct RecordingListener : IInterstitialAd {
    void OnInterestitialAdLoaded() override { heard += "loaded "; }
    void OnInterestitialAdShown() override { heard += "shown "; }
    void OnInterestitialAdLoadFailed() override { heard += "failed "; }
    void OnInterestitialAdNotAvailable() override { heard += "unavailable "; }
    void OnCloseInterestitialAd() override { heard += "closed "; }
    // One word and a space per callback, so a single comparison checks both the order and the
    // number of calls.
    std::string heard;
};

class AdvertisementTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdvertisementManager::Reset();
        Engine::PreferencesStore::Instance().Open((m_Folder.Path() / "preferences.json").string());
    }
    // The manager may have been given the address of m_Listener and a network that refers to
    // m_Counts; both die with the fixture right after this.
    void TearDown() override { AdvertisementManager::Reset(); }
    FakeNetwork* InstallNetwork(IAdvertisementNetwork::InterstitialResult result) {
        auto network = std::make_unique<FakeNetwork>(m_Counts, result);
        // Taken before the move empties the unique_ptr; it is good only while the manager keeps
        // this network.
        FakeNetwork* raw = network.get();
        AdvertisementManager::SetNetwork(std::move(network));
        return raw;
    }

    TempFolder m_Folder;
    FakeNetwork::Counts m_Counts;
    RecordingListener m_Listener;
};

TEST_F(AdvertisementTest, TheSwitchIsStoredAndSavedAndOffWhenNeverWritten) {
    EXPECT_FALSE(AdvertisementManager::IsAdvertisementEnabled());
    AdvertisementManager::SetAdvertisementEnabled(true);
    EXPECT_TRUE(AdvertisementManager::IsAdvertisementEnabled());
    AdvertisementManager::SetAdvertisementEnabled(false);
    // Opening the same file again makes the next line check what was saved; the fallback of -1
    // tells a missing key from a stored 0.
    Engine::PreferencesStore::Instance().Open((m_Folder.Path() / "preferences.json").string());
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt("EnableAdvertisement", -1), 0);
}

TEST_F(AdvertisementTest, SwitchedOffEveryRequestIsOnlyALogLine) {
    InstallNetwork(IAdvertisementNetwork::InterstitialResult::Shown);
    AdvertisementManager::AddInterstitialCallback(&m_Listener);
    AdvertisementManager::SetAdvertisementEnabled(false);
    Engine::LogCapture log;

    AdvertisementManager::ShowBanner();
    AdvertisementManager::HideBanner();
    AdvertisementManager::ShowInterstitial();

    EXPECT_EQ(m_Counts.bannerShown + m_Counts.bannerHidden + m_Counts.interstitials, 0);
    EXPECT_EQ(m_Listener.heard, "");
    EXPECT_FALSE(AdvertisementManager::IsBannerShown());
    // Three requests but two matching lines: one of the calls does not log this message.
    EXPECT_EQ(log.Count("Advertisement is switched off"), 2u);
}

TEST_F(AdvertisementTest, SwitchedOnTheNetworkHearsRequestsAndListenersTheResults) {
    FakeNetwork* network = InstallNetwork(IAdvertisementNetwork::InterstitialResult::Shown);
    AdvertisementManager::AddInterstitialCallback(&m_Listener);
    AdvertisementManager::SetAdvertisementEnabled(true);

    AdvertisementManager::ShowBanner();
    EXPECT_TRUE(AdvertisementManager::IsBannerShown());
    AdvertisementManager::HideBanner();
    EXPECT_EQ(m_Counts.bannerShown, 1);
    EXPECT_EQ(m_Counts.bannerHidden, 1);

    AdvertisementManager::ShowInterstitial();
    // Calling an empty std::function throws, so the test stops here if no callback was passed on.
    ASSERT_TRUE(network->onClosed);
    network->onClosed();
    EXPECT_EQ(m_Listener.heard, "shown closed ");

    network->result = IAdvertisementNetwork::InterstitialResult::LoadFailed;
    AdvertisementManager::ShowInterstitial();
    network->result = IAdvertisementNetwork::InterstitialResult::NotAvailable;
    AdvertisementManager::ShowInterstitial();
    // The string is not cleared between requests: "shown closed " from the first ad, then one word
    // for each of the two failing answers.
    EXPECT_EQ(m_Listener.heard, "shown closed failed unavailable ");
}

TEST_F(AdvertisementTest, SwitchedOnWithoutANetworkAnInterstitialIsNotAvailable) {
    AdvertisementManager::SetAdvertisementEnabled(true);
    AdvertisementManager::AddInterstitialCallback(&m_Listener);
    AdvertisementManager::ShowBanner();
    AdvertisementManager::ShowInterstitial();
    EXPECT_FALSE(AdvertisementManager::IsBannerShown());
    EXPECT_EQ(m_Listener.heard, "unavailable ");
}

TEST_F(AdvertisementTest, AListenerIsRegisteredOnceAndRemovalIsChecked) {
    AdvertisementManager::SetAdvertisementEnabled(true);
    Engine::LogCapture log;
    AdvertisementManager::AddInterstitialCallback(&m_Listener);
    AdvertisementManager::AddInterstitialCallback(&m_Listener);
    AdvertisementManager::ShowInterstitial();
    // With no network the answer is "unavailable"; a listener entered twice would have heard it
    // twice.
    EXPECT_EQ(m_Listener.heard, "unavailable ");
    EXPECT_TRUE(log.Contains("already added"));

    AdvertisementManager::RemoveInterstitialCallback(&m_Listener);
    AdvertisementManager::RemoveInterstitialCallback(&m_Listener);
    EXPECT_TRUE(log.Contains("already removed"));
    AdvertisementManager::ShowInterstitial();
    // Still the one word from before: a listener left registered would have added a second.
    EXPECT_EQ(m_Listener.heard, "unavailable ");
}

} // namespace
