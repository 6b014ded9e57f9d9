/*
 * Drives the page that opens the studio's links and closes by button or back key. The fixture
 * supplies settings with a single address, subscribes to the two static events and gathers what it
 * hears in one string, which the tests compare together with the addresses the platform was asked
 * to open.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "studio/AboutUsManager.h"
#include "studio/StudioSettings.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::AboutUs::AboutUsManager;
using Corvane::AboutUs::URLName;

class AboutUsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Studio::StudioSettings settings;
        settings.aboutUsLinks[URLName::PrivacyPolicy] = "https://studio.example/privacy";
        Corvane::Studio::StudioSettings::SetCurrent(settings);
        m_Page = Engine::GameObject::Create("AboutUs")->AddComponent<AboutUsManager>();
        // Notes how many addresses had been opened at the moment of the event, so "opened 0"
        // proves that listeners hear of a click before the link opens.
        AboutUsManager::OnAnyLinkClicked.Subscribe(this, [this](URLName link) {
            m_Heard +=
                std::string(ToString(link)) + " (opened " + std::to_string(m_Platform.OpenedUrls().size()) + ") ";
        });
        AboutUsManager::OnAboutUsClosed.Subscribe(this, [this] { m_Heard += "closed "; });
    }
    void TearDown() override {
        // The events are static and the subscribed lambdas hold this fixture, so they must not
        // outlive the test.
        AboutUsManager::OnAnyLinkClicked.Clear();
        AboutUsManager::OnAboutUsClosed.Clear();
        Corvane::Studio::StudioSettings::SetCurrent(std::nullopt);
        EngineFixture::TearDown();
    }
    AboutUsManager* m_Page = nullptr;
    std::string m_Heard;
};

TEST_F(AboutUsTest, ALinkIsNotifiedFirstAndThenOpened) {
    m_Page->OnLinkButtonClicked(URLName::PrivacyPolicy);
    EXPECT_EQ(m_Heard, "PrivacyPolicy (opened 0) ");
    EXPECT_EQ(m_Platform.OpenedUrls(), std::vector<std::string>{"https://studio.example/privacy"});

    Engine::LogCapture log;
    m_Page->OnLinkButtonClicked(URLName::YouTube);
    EXPECT_TRUE(log.Contains("no address is set for YouTube"));
    EXPECT_EQ(m_Platform.OpenedUrls().size(), 1u);
}

TEST_F(AboutUsTest, TheCloseButtonAndTheBackKeyCloseOnce) {
    m_Page->OnCloseButtonClicked();
    EXPECT_EQ(m_Heard, "closed ");
    EXPECT_FALSE(m_Page->IsShown());
    // The page is already hidden, so a second press raises no event.
    m_Page->OnCloseButtonClicked();
    EXPECT_EQ(m_Heard, "closed ");

    m_Page->gameObject().SetActive(true);
    // The key press is acted on when a frame runs, not at once.
    Engine::Input::BackKey();
    RunFrames(1);
    EXPECT_EQ(m_Heard, "closed closed ");
    EXPECT_FALSE(m_Page->IsShown());
    Engine::Input::BackKey();
    RunFrames(1);
    EXPECT_EQ(m_Heard, "closed closed ");
}

} // namespace
