// Frames drawn again only where they changed (the game's frame loop on the software renderer) look exactly like
// the same frames drawn whole: pictures moving, changing and going, and the paint scene while a child plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "character/CastCatalogues.h"
#include "core/GameDataContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PreferencesStore.h"
#include "engine/render/PartialRedraw.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "support/HeadlessFixture.h"
#include "support/TempFolder.h"

namespace {

using Engine::PixelBox;
using Mooncap::Utilities::GameDataContainer;

class PartialRedrawTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Engine::ApplicationSettings settings;
        settings.redrawOnlyChanges = true; // as the program runs
        // The first application is destroyed before the second is built. The assignment alone
        // would build the new one while the old one still held the same platform.
        m_App.reset();
        m_App = std::make_unique<Engine::Application>(*m_Platform, settings);
    }

    Engine::SdlRenderer& Renderer() { return *dynamic_cast<Engine::SdlRenderer*>(Headless().GetRenderer()); }
    // Describes the latest frame drawn, so it has to be read before ExpectAsDrawnWhole, which
    // draws another.
    const Engine::PartialRedraw::Outcome& Last() { return Renderer().Redraw()->Last(); }
    // Boxes include their first column and row but not their last bound, and y counts down from
    // the top. ScreenPixel counts up from the bottom, so its y 662 is 418 here on a 1080-pixel
    // screen.
    bool Redrawn(int x, int yFromTop) {
        return std::any_of(Last().areas.begin(), Last().areas.end(), [&](const PixelBox& a) {
            return x >= a.x0 && x < a.x1 && yFromTop >= a.y0 && yFromTop < a.y1;
        });
    }

    // The frame on the screen against the same frame drawn whole; the next frame is drawn whole again.
    void ExpectAsDrawnWhole(const std::string& when, bool exact = false) {
        // The kept frame is read first because the next drawing replaces it. RenderFrame is called
        // directly, without running a frame of the game, so animations stand at the same moment in
        // both pictures.
        const Engine::Image kept = Screenshot();
        Renderer().SetRedrawOnlyChanges(false);
        Renderer().RenderFrame();
        const Engine::Image whole = Screenshot();
        // Since the next frame is whole again, tests run at least one more frame before they look
        // at Last for a partial one.
        Renderer().SetRedrawOnlyChanges(true);
        ASSERT_EQ(kept.Width(), whole.Width());
        ASSERT_EQ(kept.Height(), whole.Height());
        const auto& a = kept.Bytes();
        const auto& b = whole.Bytes();
        int far = 0;
        for (size_t i = 0; i + 3 < a.size(); i += 4)
            for (size_t c = 0; c < 3; ++c)
                if (std::abs(int(a[i + c]) - int(b[i + c])) > 8) {
                    // Leaving the channel loop here counts a pixel once, however many of its
                    // channels differ.
                    ++far;
                    break;
                }
        EXPECT_LE(far, 20) << when << ": pixels unlike the whole frame";
        // The tolerant count ignores alpha and differences up to 8; the exact check compares the
        // bytes of both pictures, alpha included. The size checks above make the shared length
        // valid.
        if (exact) {
            EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size()), 0) << when << ": not the whole frame's bytes";
        }
    }
};

TEST_F(PartialRedrawTest, APictureMovedChangedOrHiddenShowsInTheNextFrameAndAStillFrameDrawsNothing) {
    CreateCamera(Engine::Color::FromHex(0x1B1F4B));
    auto picture = [](const char* name, Engine::Vector3 at, Engine::Color color) {
        auto* sprite = Engine::GameObject::Create(name)->AddComponent<Engine::SpriteRenderer>();
        sprite->SetSprite(SolidSprite(100, 100, color));
        sprite->transform().SetLocalPosition(at);
        return sprite;
    };
    Engine::SpriteRenderer* moving = picture("Moving", {-6, 0, 0}, Engine::Color::FromHex(0xF28C28));
    Engine::SpriteRenderer* painted = picture("Painted", {0, 0, 0}, Engine::Color::FromHex(0x7BC950));
    Engine::SpriteRenderer* hidden = picture("Hidden", {6, 0, 0}, Engine::Color::FromHex(0x9B6BD3));
    // The first frame draws the new scene; the second has nothing left to change, so its list of
    // areas must be empty.
    RunFrames(2);
    EXPECT_FALSE(Last().whole);
    EXPECT_TRUE(Last().areas.empty()) << "nothing changed, nothing drawn";

    moving->transform().SetLocalPosition({-6, 3, 0});
    RunFrames(1);
    EXPECT_FALSE(Last().whole);
    // At 100 pixels per unit, x -6 is column 360. Moving from y 0 to 3 takes the middle from row
    // 540 to row 240, counted from the top. Both places must be drawn again: the old one to
    // uncover the background, the new one to show the picture.
    EXPECT_TRUE(Redrawn(360, 540)) << "where it was";
    EXPECT_TRUE(Redrawn(360, 240)) << "where it is";
    EXPECT_FALSE(Redrawn(1560, 540)) << "elsewhere";
    ExpectAsDrawnWhole("moved");

    // Uses up the whole frame that follows the comparison, so the new pixels below have to be
    // noticed by a partial one.
    RunFrames(1);
    Engine::Texture& texture = *painted->GetSprite()->GetTexture();
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) texture.MutablePixels().SetPixel(x, y, Engine::Color::FromHex(0xFFE066));
    // Writing through MutablePixels is followed by a mark for the changed rows. Rows 0 to 49 are
    // the picture's upper half, so the point looked at next, 20 pixels above the middle, lies in
    // it.
    texture.MarkDirty(0, 0, 100, 50);
    RunFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(Screenshot(), 960, 560), Engine::Color::FromHex(0xFFE066), 0.02f));
    ExpectAsDrawnWhole("new pixels");

    RunFrames(1);
    // Nothing is drawn at the old place any more, so the area must be drawn again from what lies
    // behind: the camera's colour.
    hidden->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(Screenshot(), 1560, 540), Engine::Color::FromHex(0x1B1F4B), 0.02f));
    ExpectAsDrawnWhole("hidden");
}

TEST_F(PartialRedrawTest, ATurnedPictureIsFilledFromItsPixelsWithoutAGpuCopyAndItsNewPixelsShow) {
    CreateCamera(Engine::Color::FromHex(0x1B1F4B));
    auto* sprite = Engine::GameObject::Create("Turned")->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(SolidSprite(200, 200, Engine::Color::FromHex(0x7BC950)));
    sprite->transform().SetLocalRotation(30);
    RunFrames(2);
    Engine::Texture& texture = *sprite->GetSprite()->GetTexture();
    EXPECT_TRUE(ColorNear(ScreenPixel(Screenshot(), 960, 540), Engine::Color::FromHex(0x7BC950), 0.02f));
    // The 30-degree turn rules out a plain rectangle copy. The check is repeated after the pixels
    // change, since new pixels must not bring a copy into being either.
    EXPECT_FALSE(texture.HasGpuCopy()) << "our filler reads the picture itself";

    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) texture.MutablePixels().SetPixel(x, y, Engine::Color::FromHex(0xFFE066));
    texture.MarkAllDirty();
    RunFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(Screenshot(), 960, 540), Engine::Color::FromHex(0xFFE066), 0.02f));
    EXPECT_FALSE(texture.HasGpuCopy());
    ExpectAsDrawnWhole("new pixels of a turned picture");
}

TEST_F(PartialRedrawTest, APictureMovingUnderAStillOneStaysUnderIt) {
    CreateCamera(Engine::Color::FromHex(0x1B1F4B));
    auto* cover = Engine::GameObject::Create("Cover")->AddComponent<Engine::SpriteRenderer>();
    cover->SetSprite(SolidSprite(300, 300, Engine::Color::FromHex(0x2E6A3A)));
    cover->SetOrderInLayer(10);
    auto* below = Engine::GameObject::Create("Below")->AddComponent<Engine::SpriteRenderer>();
    below->SetSprite(SolidSprite(100, 100, Engine::Color::FromHex(0xE0506E)));
    below->transform().SetLocalPosition({-6, 0, 0});
    RunFrames(5); // the cover has stood still long enough to be kept
    // The lower picture moves 100 pixels a step. At step 4 it spans 710 to 810 and touches the
    // cover's left edge, at step 5 it is wholly beneath it, and at step 6 both share a middle. The
    // steps cover the open, touching and hidden cases.
    for (int step = 1; step <= 6; ++step) {
        below->transform().SetLocalPosition({-6.0f + static_cast<float>(step), 0, 0});
        RunFrames(1);
        EXPECT_FALSE(Last().whole);
        ExpectAsDrawnWhole("step " + std::to_string(step));
        // The comparison has forced a whole frame; these frames take it and let the cover stand
        // still again before the next step.
        RunFrames(4);
    }
    EXPECT_TRUE(ColorNear(ScreenPixel(Screenshot(), 960, 540), Engine::Color::FromHex(0x2E6A3A), 0.02f))
        << "the cover is on top";
}

// The paint screen as the child sees it, drawn again only where it changed.
class PaintScreenRedrawTest : public PartialRedrawTest {
protected:
    void SetUp() override {
        PartialRedrawTest::SetUp();
        // The folders are shared by the whole process, so the earlier paths are kept for TearDown
        // to put back.
        m_PreviousAssets = Engine::AssetFolder::Path();
        Engine::AssetFolder::Set((std::filesystem::path(MOONCAP_TEST_BINARY_DIR) / "src/assets").string());
        m_PreviousData = Engine::DataFolder::Path();
        Engine::DataFolder::Set(m_Data.Path().string());
        Engine::PreferencesStore::Instance().Open((m_Data.Path() / "preferences.json").string());
        // The shared catalogues and game data outlive a single test; dropping them here keeps an
        // earlier test's state out of this one.
        Mooncap::Character::ForgetSharedCastCatalogues();
        GameDataContainer::ResetToProcessStart();
        Mooncap::Scenes::RegisterGameScenes();
    }
    void TearDown() override {
        // The base fixture is torn down while the folders still point at the test's own places;
        // the old paths come back afterwards.
        PartialRedrawTest::TearDown();
        Mooncap::Character::ForgetSharedCastCatalogues();
        Engine::AssetFolder::Set(m_PreviousAssets);
        Engine::DataFolder::Set(m_PreviousData);
        // The preferences store is a single shared instance, so it is moved off the file this test
        // used.
        Engine::PreferencesStore::Instance().Open((m_Data.Path() / "unused.json").string());
    }
    void Open(bool tutorialDone) {
        // Set before the scene is loaded, so the scene starts with or without the tutorial as the
        // test asked.
        GameDataContainer::SetIsPaintTutorialCompleted(tutorialDone);
        Mooncap::Scenes::CreatePersistentObjects();
        GameDataContainer::CharacterType = Mooncap::Character::CharacterType::Kitten;
        Engine::SceneManager::LoadSceneAsync("PaintScene");
        // Loading is asynchronous and needs frames to run; the check after it stops here if the
        // paint scene did not come up.
        RunFrames(2);
        ASSERT_NE(Engine::GameObject::Find("PaintHUDManager"), nullptr);
    }

    TempFolder m_Data;
    std::string m_PreviousAssets, m_PreviousData;
};

TEST_F(PaintScreenRedrawTest, SlidingPalettesAChosenColourAScrolledRowAStrokeAndTheQuestionLookAsDrawnWhole) {
    Open(true);
    RunSeconds(0.3);
    // Read in the middle of the slide, before the comparison draws its own frame.
    EXPECT_FALSE(Last().whole) << "the palettes slide in over a still background";
    ExpectAsDrawnWhole("palettes sliding in");
    RunSeconds(1.0);

    // The red well (reference (1135, 662)): its glow appears, the white one's goes.
    Tap(1135, 662);
    EXPECT_FALSE(Last().whole);
    // The point is 85 pixels left of the well's middle, at x 1050, with y 662 turned into row 418
    // from the top.
    EXPECT_TRUE(Redrawn(1135 - 85, 1080 - 662)) << "the new glow's edge";
    ExpectAsDrawnWhole("a colour chosen");

    RunFrames(2);
    Drag({{1300, 432}, {1100, 432}, {900, 432}}, 0.5); // the glitter row pushed to the left
    ExpectAsDrawnWhole("the glitter row scrolled");

    RunFrames(2);
    Drag({{340, 560}, {640, 560}, {640, 400}}, 0.6); // red over the face
    // A stroke over the face must not widen the drawn area to the far side of the screen.
    EXPECT_FALSE(Redrawn(1700, 878)) << "the stamp row stayed as it was";
    ExpectAsDrawnWhole("a stroke");

    RunFrames(2);
    PressBack(); // "Love this paint?"
    // A tenth of a second catches the question while it opens; the later comparison sees it at
    // rest.
    RunSeconds(0.1);
    ExpectAsDrawnWhole("the question opening");
    RunSeconds(1.0);
    ExpectAsDrawnWhole("the question");
}

TEST_F(PaintScreenRedrawTest, TheTutorialsCoversAndMovingHandLookAsDrawnWhole) {
    Open(false);
    // Two moments are compared because the hand moves: what it uncovers must be restored as well
    // as what it covers drawn.
    RunSeconds(2.0);
    ExpectAsDrawnWhole("the hand on its way");
    RunSeconds(1.5);
    ExpectAsDrawnWhole("the hand later");
}

// Everyone dancing on the home screen: each frame puts the kept still picture back only where the moving rigs'
// parts were the frame before, and the frame is byte for byte the one drawn whole.
TEST_F(PaintScreenRedrawTest, TheHomeScreenWhileEveryoneDancesIsTheFrameDrawnWhole) {
    Mooncap::Scenes::CreatePersistentObjects();
    GameDataContainer::Init();
    Engine::SceneManager::LoadSceneAsync("MainMenuScene");
    RunFrames(3);
    ASSERT_NE(Engine::GameObject::Find("JukeBox"), nullptr);
    RunSeconds(0.2);
    Tap(960, 640); // the jukebox
    // The times add up: the dance is looked at after 0.3, 1.3, 3.8 and 7.8 seconds. The frames run
    // in between use up the whole frame each comparison forces.
    for (const double seconds : {0.3, 1.0, 2.5, 4.0}) {
        RunSeconds(seconds);
        EXPECT_FALSE(Last().whole) << "the background and the decorations stand still";
        ExpectAsDrawnWhole("dancing for " + std::to_string(seconds) + " s more", true);
    }
    RunSeconds(8.0); // the dance is over: the rigs go back to their own animations
    ExpectAsDrawnWhole("after the dance", true);
}

} // namespace
