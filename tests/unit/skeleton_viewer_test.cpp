/*
 * Runs the rig viewer scene with simulated input and checks which skin, animation and rig file it
 * shows. The fixture points the asset folder at the source tree and builds the scene before the
 * test, then restores the folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/AssetFolder.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "scenes/dev/RigViewerScene.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class RigViewerSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Saved before the folder is replaced, so that TearDown can put it back.
        m_PreviousAssets = AssetFolder::Path();
        AssetFolder::Set(MOONCAP_SOURCE_ASSETS_DIR);
        // Cleared before the scene is built, so the outcome does not depend on the shell's
        // environment.
        unsetenv("MOONCAP_RIG");
        Mooncap::Scenes::BuildRigViewerScene();
        RunFrames(1);
    }
    void TearDown() override {
        AssetFolder::Set(m_PreviousAssets);
        EngineFixture::TearDown();
    }
    Skeleton::SkeletonAnimation* Rig() {
        // Looked up on each call, so no pointer is kept across a change of rig.
        GameObject* rig = GameObject::Find("Rig");
        return rig ? rig->GetComponent<Skeleton::SkeletonAnimation>() : nullptr;
    }
    void ClickAt(float x) {
        Input::PointerDown(0, {x, 540});
        RunFrames(1);
        Input::PointerUp(0, {x, 540});
        RunFrames(1);
    }
    std::string m_PreviousAssets;
};

TEST_F(RigViewerSceneTest, ClicksCycleSkinsAndAnimationsAndTheBackKeyTheRigFile) {
    ASSERT_TRUE(Rig());
    EXPECT_EQ(Rig()->GetSkeleton()->Data().name, "figure");
    EXPECT_EQ(Rig()->GetSkeleton()->GetSkin()->Name(), "Pumpkin");
    EXPECT_EQ(Rig()->GetAnimationState()->GetCurrent(0)->AnimationName(), "Idle");

    ClickAt(1500); // right half: next skin
    EXPECT_EQ(Rig()->GetSkeleton()->GetSkin()->Name(), "Ghost");
    ClickAt(300); // left half: next animation
    EXPECT_EQ(Rig()->GetAnimationState()->GetCurrent(0)->AnimationName(), "Jump");

    Input::BackKey();
    RunFrames(2);
    ASSERT_TRUE(Rig());
    EXPECT_EQ(Rig()->GetSkeleton()->Data().name, "hand");
    // The new rig starts at "Idle" although "Jump" was playing.
    EXPECT_EQ(Rig()->GetAnimationState()->GetCurrent(0)->AnimationName(), "Idle");
}

} // namespace
