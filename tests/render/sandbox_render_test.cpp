#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/sound/CreateSoundManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/AssetFolder.h"
#include "engine/ui/EventSystem.h"
#include "scenes/dev/SandboxScene.h"
#include "support/HeadlessFixture.h"

using Engine::Color;

namespace {

class SandboxRenderTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Engine::Anim::Tween::KillAll();
        Engine::UI::EventSystem::Reset();
        m_PreviousAssets = Engine::AssetFolder::Path();
        const std::string built = std::string(MOONCAP_TEST_BINARY_DIR) + "/src/assets";
        Engine::AssetFolder::Set(
            std::filesystem::exists(built + "/data/animators") ? built : std::string(MOONCAP_SOURCE_ASSETS_DIR));
        Mooncap::Scenes::BuildSandboxScene();
    }
    void TearDown() override {
        Engine::Anim::Tween::KillAll();
        HeadlessFixture::TearDown();
        Engine::AssetFolder::Set(m_PreviousAssets);
    }
    // Pixels of a screen rectangle (origin bottom left) whose colour passes the test.
    template <typename Test> static int Count(const Engine::Image& shot, int x0, int y0, int x1, int y1, Test test) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += test(ScreenPixel(shot, x, y));
        return count;
    }
    static bool Near(Color c, Color target, float tolerance = 0.12f) {
        return std::abs(c.r - target.r) < tolerance && std::abs(c.g - target.g) < tolerance &&
               std::abs(c.b - target.b) < tolerance;
    }
    std::string m_PreviousAssets;
};

TEST_F(SandboxRenderTest, TheTitleShowsItsColourTagsInColourAndTheBurstIsOnScreen) {
    RunFrames(8);
    const Engine::Image shot = Screenshot();
    ASSERT_FALSE(shot.Empty());

    // The title line, 470 above the centre: each tagged word in its colour, the rest in cream.
    const int titleBottom = 540 + 470 - 45, titleTop = 540 + 470 + 45;
    auto titleCount = [&](Color target) {
        return Count(shot, 60, titleBottom, 1860, titleTop, [&](Color c) { return Near(c, target); });
    };
    EXPECT_GT(titleCount(Color::FromHex(0xF28C28)), 40) << "orange 'tweens'";
    EXPECT_GT(titleCount(Color::FromHex(0x7BC950)), 40) << "green 'widgets'";
    EXPECT_GT(titleCount(Color::FromHex(0xFFDF3B)), 40) << "yellow 'an animator'";
    EXPECT_GT(titleCount(Color::FromHex(0xFFF4C9)), 40) << "cream untagged words";

    // The burst, one world unit (100 px) around a point 0.6 below the centre, pink to violet dots on the
    // night blue; nothing else in that part of the screen is pink.
    auto pinkish = [](Color c) { return c.r > 0.55f && c.b > 0.6f && c.g < 0.45f; };
    const int burst = Count(shot, 960 - 300, 480 - 300, 960 + 300, 480 + 300, pinkish);
    EXPECT_GT(burst, 200);

    // Once the burst has lived out its life the same area holds no pink.
    RunSeconds(2.0);
    const Engine::Image later = Screenshot();
    EXPECT_EQ(Count(later, 960 - 300, 480 - 300, 960 + 300, 480 + 300, pinkish), 0);
}

TEST_F(SandboxRenderTest, TheBurstButtonPlaysAnotherBurstAndThePanelAppearsOnItsTrigger) {
    Corvane::Sound::CreateSoundManager();
    RunSeconds(2.0);
    auto pinkish = [](Color c) { return c.r > 0.55f && c.b > 0.6f && c.g < 0.45f; };
    // The burst button at (-700, 300) from the centre of the 1920×1080 screen.
    Tap(260, 840);
    RunFrames(5);
    EXPECT_GT(Count(Screenshot(), 660, 180, 1260, 780, pinkish), 200);
    EXPECT_TRUE(WasPlayed("HomeScreenClickSFX", Corvane::Sound::SoundChannel::SFX));

    // The animated panel at (620, -120) starts hidden (scale 0) and shows its plum after "Appear".
    auto plum = [&](Color c) { return Near(c, Color::FromHex(0x4A2C6E), 0.05f); };
    EXPECT_EQ(Count(Screenshot(), 1580 - 100, 420 - 60, 1580 + 100, 420 + 60, plum), 0);
    Tap(260, 710);
    RunSeconds(0.8 - 1.0 / 60);
    EXPECT_GT(Count(Screenshot(), 1580 - 100, 420 - 60, 1580 + 100, 420 + 60, plum), 2000);
    EXPECT_EQ(Sounds().back(), (Played{Corvane::Sound::SoundChannel::SFX, "PopupOpenSFX"}));
}

TEST_F(SandboxRenderTest, ThePumpkinFollowsADragAndFliesHomeWhileTheUiIgnoresIt) {
    Corvane::Sound::CreateSoundManager();
    RunFrames(2);
    Engine::GameObject* pumpkin = Engine::GameObject::Find("Pumpkin");
    ASSERT_NE(pumpkin, nullptr);
    const Engine::Vector3 home = pumpkin->transform().Position();
    // World (-3.5, -1.2) is 350 px left of and 120 px below the centre.
    const Engine::Vector2 start{960 - 350, 540 - 120};
    EXPECT_FALSE(Engine::UI::EventSystem::IsPointerOverUI(start));
    FingerDown(start.x, start.y);
    for (int step = 1; step <= 4; ++step) FingerMove(start.x + 50.0f * static_cast<float>(step), start.y);
    EXPECT_NEAR(pumpkin->transform().Position().x, home.x + 2, 0.05f);
    FingerUp(start.x + 200, start.y);
    RunSeconds(0.5 - 1.0 / 60);
    EXPECT_NEAR(pumpkin->transform().Position().x, home.x, 1e-4f);
    using Corvane::Sound::SoundChannel;
    EXPECT_EQ(Sounds(), (std::vector<Played>{{SoundChannel::SFX, "PickCostumeSFX"},
                                             {SoundChannel::SFX, "DropAnywhereCostumeSFX"}}));
}

} // namespace
