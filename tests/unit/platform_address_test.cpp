/*
 * Checks which addresses the platform opener accepts, first by handing a table of them to
 * NullPlatform, then by pressing the buttons of two manager components that hold a bad one. Both
 * tests judge by the same two records: the list of opened addresses and the captured log. A
 * refusal adds one log line and leaves the list alone, so a capture has to exist before the calls
 * it counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "parents/RateUsManager.h"
#include "studio/AboutUsManager.h"
#include "studio/StudioSettings.h"
#include "support/EngineFixture.h"

namespace {

// Every backend checks an address before it opens it: web and store addresses that are well formed only.
TEST(PlatformAddress, OnlyWellFormedWebAndStoreAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.mooncap.example/privacy", true},
        {"HTTP://mooncap.example:8080/games?x=1#top", true},
        {"market://details?id=com.mooncap.halloween", true},
        {"itms-apps://apps.apple.com/app/id0000000000", true},
        {"mailto:hello@mooncap.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"", false},
        {"https:/mooncap.example", false},            // one slash
        {"https://", false},                          // no host
        {"https://user@evil.example/", false},        // credentials in the host
        {"https://mooncap.example:80a/", false},      // port not a number
        {"https://mooncap.example/a b", false},       // space
        {"https://mooncap.example/\n--x", false},     // control character
        {"https://mooncap.example/\"onclick", false}, // quote
        {"https://bad_host.example/", false},
        {"mailto:nobody", false},
        {"https://mooncap.example/" + std::string(3000, 'a'), false},
    };
    // Shared by the whole table, so the opened addresses add up and their total can be checked
    // after the loop.
    Engine::NullPlatform platform;
    for (const Case& c : cases) {
        // Made anew for each case, so that a refusal counts as 1 and not as the sum so far.
        Engine::LogCapture log;
        EXPECT_EQ(platform.OpenURL(c.url), c.opened) << c.url;
        EXPECT_EQ(log.Count("Refused to open"), c.opened ? 0u : 1u) << c.url;
        EXPECT_EQ(log.Contains("\n--x"), false) << "a control character cannot start a log line of its own";
    }
    // The five rows marked true; a refused address must not be recorded as opened.
    EXPECT_EQ(platform.OpenedUrls().size(), 5u);
}

class SettingsAddressTest : public EngineFixture {
protected:
    // The current settings are set through a static call and would outlive the test, so they are
    // reset here for the next one.
    void TearDown() override {
        Corvane::Studio::StudioSettings::SetCurrent(std::nullopt);
        EngineFixture::TearDown();
    }
};

// Addresses from data files go through the same opener: a wrong one is one log line and nothing opens.
TEST_F(SettingsAddressTest, AWrongAddressFromASettingsFileIsRefusedWithOneLine) {
    Corvane::Studio::StudioSettings settings;
    settings.aboutUsLinks[Corvane::AboutUs::URLName::Website] = "file:///home/parent/.ssh/id_rsa";
    settings.aboutUsLinks[Corvane::AboutUs::URLName::YouTube] = "https://www.youtube.com/@mooncap.example";
    Corvane::Studio::StudioSettings::SetCurrent(settings);
    auto* page = Engine::GameObject::Create("AboutUs")->AddComponent<Corvane::AboutUs::AboutUsManager>();
    auto* rate = Engine::GameObject::Create("RateUs")->AddComponent<Mooncap::ParentSection::RateUsManager>(
        "https://play.google.com/store/apps/details?id=", "com.mooncap.halloween\" && rm -rf ~");

    Engine::LogCapture log;
    page->OnLinkButtonClicked(Corvane::AboutUs::URLName::Website);
    rate->OnRateUs();
    EXPECT_EQ(log.Count("Refused to open"), 2u);
    EXPECT_TRUE(m_Platform.OpenedUrls().empty());
    // The same page opens a good link, which shows that the list stayed empty because of the
    // addresses.
    page->OnLinkButtonClicked(Corvane::AboutUs::URLName::YouTube);
    EXPECT_EQ(m_Platform.OpenedUrls().size(), 1u);
}

} // namespace
