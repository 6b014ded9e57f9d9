/*
 * Tests the loading overlay, whose image turns while it is shown. The overlay is created once and
 * reached through a static instance; the fixture runs one frame so that it has started and hidden
 * itself, after which the tests show, hide and count frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "studio/Loading.h"
#include "studio/LoadingOverlay.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::LoadingManager::Loading;

// Frames of 0.02 s: 50 frames per second.
class LoadingTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ApplicationSettings settings;
        settings.stepSeconds = 0.02f;
        // The step is passed in at construction, so the application is built anew before the
        // overlay exists. At 0.02 s a frame, -2 degrees per frame is -100 per second.
        m_App = std::make_unique<Engine::Application>(m_Platform, settings);
        m_Loading = Corvane::LoadingManager::CreateLoadingOverlay();
        m_Spinner = Engine::GameObject::Find("LoadingImage");
        RunFrames(1); // Start hides it
    }
    float Rotation() const { return m_Spinner->transform().LocalRotation(); }

    Loading* m_Loading = nullptr;
    Engine::GameObject* m_Spinner = nullptr;
};

TEST_F(LoadingTest, BeginsHiddenAndTurnsMinusTwoDegreesPerFrameOnlyWhileShown) {
    ASSERT_NE(m_Spinner, nullptr);
    EXPECT_FALSE(m_Loading->IsShown());
    RunFrames(3);
    EXPECT_FLOAT_EQ(Rotation(), 0);

    m_Loading->Show();
    EXPECT_TRUE(m_Spinner->ActiveSelf());
    RunFrames(1);
    EXPECT_NEAR(Rotation(), -2, 1e-4);
    RunFrames(4);
    EXPECT_NEAR(Rotation(), -10, 1e-4);

    m_Loading->Hide();
    m_Loading->Hide();
    EXPECT_FALSE(m_Loading->IsShown());
    EXPECT_FALSE(m_Spinner->ActiveSelf());
    RunFrames(5);
    // Hiding stops the turning but keeps the angle: one frame and then four gave -10, and five
    // hidden frames add nothing.
    EXPECT_NEAR(Rotation(), -10, 1e-4);
}

TEST_F(LoadingTest, TheFirstOverlaySurvivesAndStaysInCharge) {
    EXPECT_EQ(Loading::Instance, m_Loading);
    EXPECT_EQ(m_Loading->gameObject().SceneHandle(), 0); // the persistent scene
    EXPECT_EQ(Corvane::LoadingManager::CreateLoadingOverlay(), m_Loading);
}

} // namespace
