/*
 * Draws a skeleton figure headlessly and checks the picture pixel by pixel. The fixture loads the
 * rig once per test, and both tests send a merged skin through DrawWith to get a screenshot. One
 * compares the picture of a skin before and after repacking into an atlas, the other counts the
 * figure's pixels before and after a slot is made transparent.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkinRepacker.h"
#include "support/HeadlessFixture.h"

using namespace Engine;
using namespace Engine::Skeleton;

namespace {

constexpr Color BACKGROUND{0.1f, 0.1f, 0.2f, 1};

class SkeletonRepackRenderTest : public HeadlessFixture {
protected:
    // GoogleTest skips the test body after a fatal failure here, so the tests use data and rig
    // without checking them.
    void SetUp() override {
        HeadlessFixture::SetUp();
        ASSERT_TRUE(SetScreenSize(400, 300));
        // The view is 2 × 1.5 = 3 units high, and 300 pixels / 3 units gives the scale.
        CreateCamera(BACKGROUND)->GetComponent<Camera>()->SetOrthographicSize(1.5f); // 100 pixels per unit
        data = LoadRigFile(std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/rigs/figure.json");
        ASSERT_TRUE(data);
        GameObject* object = GameObject::Create("Figure");
        object->transform().SetLocalPosition({0, -0.9f, 0});
        rig = object->AddComponent<SkeletonAnimation>();
        ASSERT_TRUE(rig->SetSkeletonData(data));
    }

    // The look as a costume rig builds it: default skin, then a costume skin over it.
    std::shared_ptr<Skin> MergedSkin(const std::string& costume) {
        auto merged = std::make_shared<Skin>("CharacterSkin");
        merged->CopyAttachmentsFrom(data->DefaultSkin().get());
        merged->CopyAttachmentsFrom(data->FindSkin(costume).get());
        return merged;
    }

    Image DrawWith(const std::shared_ptr<Skin>& skin) {
        // The skin comes first, so that the slots reset next take their attachments from it and
        // keep none of the previous skin's.
        rig->GetSkeleton()->SetSkin(skin);
        rig->GetSkeleton()->SetSlotsToSetupPose();
        RunFrames(1);
        return Screenshot();
    }

    static int PixelsUnlike(const Image& shot, Color color) {
        int count = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (!ColorNear(shot.GetPixel(x, y), color)) ++count;
        return count;
    }

    std::shared_ptr<const SkeletonData> data;
    SkeletonAnimation* rig = nullptr;
};

TEST_F(SkeletonRepackRenderTest, RepackedSkinDrawsExactlyLikeTheUnpackedOne) {
    for (const std::string costume : {"Pumpkin", "Ghost"}) {
        // A pose with turned bones and a moved body, so that filtering and rounding are put to the test.
        rig->GetAnimationState()->SetAnimation(0, "Jump", false);
        rig->Advance(0.3f);
        // DrawWith runs a frame for each picture; with time running, the second would show a later
        // pose and differ for that reason alone.
        rig->timeScale = 0; // hold this pose for both pictures

        std::shared_ptr<Skin> unpacked = MergedSkin(costume);
        const Image before = DrawWith(unpacked);
        ASSERT_FALSE(before.Empty());
        // Two empty pictures would also match, so the figure must first cover over 4000 of the
        // 120000 pixels.
        ASSERT_GT(PixelsUnlike(before, BACKGROUND), 4000) << costume << ": the figure should cover the middle";

        RepackResult packed = RepackSkin(*unpacked, "CharacterSkin", nullptr);
        ASSERT_TRUE(packed.skin && packed.atlas) << costume;
        const Image after = DrawWith(packed.skin);
        // Counts the batches of the frame just drawn with the packed skin.
        EXPECT_EQ(rig->Batches().size(), 1u) << costume << ": one atlas, one draw call";
        ASSERT_EQ(after.Width(), before.Width());
        int differing = 0;
        for (int y = 0; y < before.Height(); ++y)
            for (int x = 0; x < before.Width(); ++x)
                if (before.GetPixel(x, y) != after.GetPixel(x, y)) ++differing;
        EXPECT_EQ(differing, 0) << costume << ": pixels differ between the packed and unpacked skin";
        // The next costume poses this same rig, so the hold ends here.
        rig->timeScale = 1;
    }
}

TEST_F(SkeletonRepackRenderTest, HiddenSlotDisappearsFromThePicture) {
    const Image shown = DrawWith(MergedSkin("Pumpkin"));
    // A disc 64 pixels across covers about 3217 pixels; asking for 2000 leaves room for body parts
    // that show where the head was.
    rig->GetSkeleton()->FindSlot("head")->SetAlpha(0);
    RunFrames(1);
    const Image hidden = Screenshot();
    // The pumpkin head (64 × 64 pixels, round) is gone; the body stays.
    EXPECT_GT(PixelsUnlike(shown, BACKGROUND) - PixelsUnlike(hidden, BACKGROUND), 2000);
    // Without this, a wholly blank second picture would pass the check above.
    EXPECT_GT(PixelsUnlike(hidden, BACKGROUND), 4000);
}

} // namespace
