/*
 * Checks the skeleton as a component in a running scene, where frames and not the test advance the
 * animation. MakeHand builds an object with the hand rig, the tests set animations on its state
 * and RunFrames moves them on by 1/60 second a frame. Covered are the frame in which notifications
 * arrive, the pause while disabled, a child object that follows a bone and the vertices, indices
 * and batches prepared for drawing.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "skeleton_test_support.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Skeleton;
using SkeletonTestSupport::LoadTestRig;

namespace {

class SkeletonComponentTest : public EngineFixture {
protected:
    SkeletonAnimation* MakeHand(const std::string& name = "Hand") {
        GameObject* object = GameObject::Create(name);
        auto* rig = object->AddComponent<SkeletonAnimation>();
        // EXPECT and not ASSERT, since a fatal assertion can be used only in functions that return
        // void.
        EXPECT_TRUE(rig->SetSkeletonData(LoadTestRig("hand.json")));
        return rig;
    }
};

TEST_F(SkeletonComponentTest, EventAndCompleteArriveInTheAnimationStepOfTheFrameTheyHappen) {
    SkeletonAnimation* rig = MakeHand();
    uint64_t eventFrame = 0, completeFrame = 0;
    rig->GetAnimationState()->SubscribeEvent([&](TrackEntry&, const EventData&) { eventFrame = Time::FrameCount(); });
    rig->GetAnimationState()->SubscribeComplete([&](TrackEntry&) { completeFrame = Time::FrameCount(); });
    ASSERT_TRUE(rig->GetAnimationState()->SetAnimation(0, "Tap", false));
    // The number of the next frame, the first one that advances the tap. The twelfth frame is
    // therefore first + 11.
    const uint64_t first = Time::FrameCount() + 1;

    // "TapDown" is at 0.2 s and the tap lasts 0.5 s: frame 12 of 1/60 s reaches 0.2 s (give or take rounding).
    RunFrames(11);
    EXPECT_EQ(eventFrame, 0u);
    RunFrames(2);
    EXPECT_GE(eventFrame, first + 11);
    EXPECT_LE(eventFrame, first + 12);
    // Now 29 frames have run, or 0.483 s, just short of the end. The tap completes in frame 30, or
    // 31 if rounding falls short.
    RunFrames(16);
    EXPECT_EQ(completeFrame, 0u);
    RunFrames(2);
    EXPECT_GE(completeFrame, first + 29);
    EXPECT_LE(completeFrame, first + 30);
}

TEST_F(SkeletonComponentTest, DisabledRigsDoNotAdvance) {
    SkeletonAnimation* rig = MakeHand();
    auto entry = rig->GetAnimationState()->SetAnimation(0, "Idle", true);
    rig->SetEnabled(false);
    RunFrames(5);
    EXPECT_EQ(entry->TrackTime(), 0);
    rig->SetEnabled(true);
    RunFrames(6);
    // Six frames, not eleven: the time spent disabled is not caught up.
    EXPECT_NEAR(entry->TrackTime(), 6.0f / 60, 1e-4);
}

TEST_F(SkeletonComponentTest, FollowerRidesOnItsBone) {
    SkeletonAnimation* rig = MakeHand();
    // The rig is moved and scaled, so a follower that ignored its transform would end up in the
    // wrong place.
    rig->transform().SetLocalPosition({2, 1, 0});
    rig->transform().SetLocalScale({2, 2, 1});
    GameObject* tip = GameObject::Create("FingerCollider", &rig->gameObject());
    tip->transform().SetLocalPosition({0, 0, -1});
    auto* follower = tip->AddComponent<BoneFollower>();
    follower->SetBoneName("finger");
    rig->GetAnimationState()->SetAnimation(0, "Tap", false);
    RunFrames(12); // finger bent by the tap

    const Bone* finger = rig->GetSkeleton()->FindBone("finger");
    ASSERT_TRUE(finger);
    // Makes sure there is a rotation to follow, as an unbent finger would let the comparison below
    // pass with 0.
    EXPECT_LT(finger->world.RotationDegrees(), -1); // bent
    const Vector3 at = tip->transform().Position();
    // Bone positions are divided by 100, then scaled and moved by the rig: a bone x of 50 lands at
    // 2 + 2 * 50 / 100 = 3.
    EXPECT_NEAR(at.x, 2 + 2 * finger->world.x / 100, 1e-4);
    EXPECT_NEAR(at.y, 1 + 2 * finger->world.y / 100, 1e-4);
    // The bone gives x and y, while z stays what the child was given.
    EXPECT_NEAR(at.z, -1, 1e-5);
    EXPECT_NEAR(tip->transform().Rotation(), finger->world.RotationDegrees(), 1e-3);

    follower->SetBoneName("tail");
    EXPECT_FALSE(follower->Follow());
}

TEST_F(SkeletonComponentTest, DrawDataHasOneQuadPerVisibleRegionInDrawOrder) {
    SkeletonAnimation* rig = MakeHand();
    rig->PrepareDrawData();
    // Three regions with four corners and two triangles each: 3 * 4 = 12 vertices and 3 * 6 = 18
    // indices.
    EXPECT_EQ(rig->Vertices().size(), 12u);
    EXPECT_EQ(rig->Indices().size(), 18u);
    // Finger, thumb and palm come from different pictures: three batches, finger first.
    ASSERT_EQ(rig->Batches().size(), 3u);
    EXPECT_EQ(rig->Batches()[0].texture->Name(), "finger");
    EXPECT_EQ(rig->Batches()[2].texture->Name(), "palm");

    // A slot with alpha 0 is left out altogether, so one quad and its batch go and the thumb moves
    // to the front.
    rig->GetSkeleton()->FindSlot("finger")->SetAlpha(0);
    rig->PrepareDrawData();
    EXPECT_EQ(rig->Vertices().size(), 8u);
    ASSERT_EQ(rig->Batches().size(), 2u);
    EXPECT_EQ(rig->Batches()[0].texture->Name(), "thumb");
}

} // namespace
