/*
 * Checks how skins combine, how an attachment is moved onto another sprite, and what a skeleton
 * shows as a result. Attachments are compared by pointer in many places, since the question is
 * which object ends up in a slot. Most tests load the figure rig and read its shared data, while
 * changes go to a separate skeleton or skin. The last two tests cover slot colours during
 * animation and the passing of transforms from bone to bone.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/AttachmentRemap.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Skin.h"
#include "skeleton_test_support.h"

using namespace Engine;
using namespace Engine::Skeleton;
// The class shares its namespace's name; with both namespaces in use it needs a name of its own here.
using RigSkeleton = Engine::Skeleton::Skeleton;
using SkeletonTestSupport::LoadTestRig;
using SkeletonTestSupport::SolidTexture;

namespace {

// These regions have no picture; the copy test only needs distinct objects to tell apart.
std::shared_ptr<RegionAttachment> Region(const std::string& name) { return std::make_shared<RegionAttachment>(name); }

TEST(SkeletonSkin, LaterCopiesReplaceEarlierOnesOfTheSameSlotAndName) {
    Skin base("base"), body("body"), costume("costume");
    auto baseHead = Region("head"), baseArm = Region("arm"), bodyArm = Region("arm"), costumeHead = Region("head");
    base.SetAttachment(0, "head", baseHead);
    base.SetAttachment(1, "arm", baseArm);
    body.SetAttachment(1, "arm", bodyArm);
    costume.SetAttachment(0, "head", costumeHead);
    costume.SetAttachment(1, "hat", Region("hat")); // same slot, another name: both stay

    Skin merged("CharacterSkin");
    // The order decides the result: "arm" ends as the body's and "head" as the costume's, because
    // each copy overwrites what is already there.
    merged.CopyAttachmentsFrom(&base);
    merged.CopyAttachmentsFrom(&body);
    merged.CopyAttachmentsFrom(&costume);
    merged.CopyAttachmentsFrom(nullptr); // a skin the rig does not have adds nothing

    // Five entries are copied in, but two replace earlier ones, which leaves head, arm and hat.
    EXPECT_EQ(merged.Count(), 3u);
    EXPECT_EQ(merged.GetAttachment(0, "head"), costumeHead);
    EXPECT_EQ(merged.GetAttachment(1, "arm"), bodyArm);
    EXPECT_TRUE(merged.GetAttachment(1, "hat"));
    // The key is slot and name together: "arm" exists in slot 1 and is not found through slot 0.
    EXPECT_FALSE(merged.GetAttachment(0, "arm"));
    // The sources are untouched.
    EXPECT_EQ(base.GetAttachment(0, "head"), baseHead);
}

TEST(SkeletonSkin, CopyingIntoAnEmptySkinFromAMissingSkinLeavesItEmpty) {
    auto data = LoadTestRig("figure.json");
    ASSERT_TRUE(data);
    Skin merged("CharacterSkin");
    // An unknown skin name gives a null pointer, which is passed straight on as the source of the
    // copy.
    merged.CopyAttachmentsFrom(data->FindSkin("NoSuchCostume").get());
    EXPECT_EQ(merged.Count(), 0u);
}

TEST(SkeletonSkin, RemappedRegionTakesTheSpritesSizeAndAMaterialFromTheSource) {
    auto data = LoadTestRig("figure.json");
    ASSERT_TRUE(data);
    const int head = data->FindSlotIndex("head");
    auto source = data->FindSkin("Pumpkin")->GetAttachment(head, "head");
    ASSERT_TRUE(source);

    auto sourceMaterial = Material::Create("source", nullptr);
    sourceMaterial->SetFloat("_Cutoff", 0.25f);
    // The sprite covers only part of its 200 x 100 texture, so using the texture's size by mistake
    // would show in the checks below.
    auto painted = Sprite::Create(SolidTexture(200, 100, Color::White()), Rect{20, 10, 150, 80});
    auto clone = std::dynamic_pointer_cast<RegionAttachment>(CloneOntoSprite(*source, painted, sourceMaterial.get()));
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->Name(), "head");
    EXPECT_FLOAT_EQ(clone->width, 150); // the sprite's own size, not the source's 64 × 64
    EXPECT_FLOAT_EQ(clone->height, 80);
    EXPECT_FLOAT_EQ(clone->y, static_cast<const RegionAttachment&>(*source).y); // placed like the source
    EXPECT_EQ(clone->picture.pixelRect, (Rect{20, 10, 150, 80}));
    auto material = clone->picture.GetMaterial();
    ASSERT_TRUE(material);
    // The clone gets a material of its own. Changing the source in place would alter everything
    // else that uses it.
    EXPECT_NE(material, sourceMaterial);
    EXPECT_EQ(material->GetTexture(), painted->GetTexture());
    EXPECT_FLOAT_EQ(material->GetFloat("_Cutoff"), 0.25f);
    EXPECT_TRUE(material->PremultipliedAlpha());
    // Nothing else holds the new material, so the clone has to own it to keep its picture.
    EXPECT_TRUE(clone->picture.OwnsMaterial());

    RemapOptions straight;
    straight.premultipliedAlpha = false;
    // Without a source material a new one is still made, here with the premultiplied default
    // switched off.
    auto plain = std::dynamic_pointer_cast<RegionAttachment>(CloneOntoSprite(*source, painted, nullptr, straight));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->picture.GetMaterial()->PremultipliedAlpha());
}

TEST(SkeletonSkin, RemappedMeshIsLinkedToItsSourceAndNonRenderingOnesAreRefused) {
    auto data = LoadTestRig("figure.json");
    ASSERT_TRUE(data);
    auto cape = std::dynamic_pointer_cast<MeshAttachment>(
        data->DefaultSkin()->GetAttachment(data->FindSlotIndex("cape"), "cape"));
    ASSERT_TRUE(cape);
    auto sprite = Sprite::Create(SolidTexture(40, 30, Color::White()));
    auto clone = std::dynamic_pointer_cast<MeshAttachment>(CloneOntoSprite(*cape, sprite, nullptr));
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->ParentMesh(), cape);
    // Comparing addresses shows that both meshes return the same list of indices, not an equal
    // copy.
    EXPECT_EQ(&clone->Triangles(), &cape->Triangles());
    EXPECT_EQ(clone->picture.GetMaterial()->GetTexture(), sprite->GetTexture());

    // Opened after the successful clone, so the two lines counted below come from the two
    // refusals.
    LogCapture log;
    auto hitbox = data->DefaultSkin()->GetAttachment(data->FindSlotIndex("hitbox"), "hitbox");
    ASSERT_TRUE(hitbox);
    // The hitbox exists in the rig, as asserted above, so the refusal is due to its kind and not
    // to a failed lookup.
    EXPECT_FALSE(CloneOntoSprite(*hitbox, sprite, nullptr));
    EXPECT_FALSE(CloneOntoSprite(*cape, nullptr, nullptr));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(SkeletonSkin, SkinChangeAndSetAttachmentShowTheRightPictures) {
    auto data = LoadTestRig("figure.json");
    ASSERT_TRUE(data);
    RigSkeleton skeleton(data);
    // The slot pointer is kept through the skin changes below and shows the current attachment
    // each time it is read.
    Slot* head = skeleton.FindSlot("head");
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->attachment); // only the costume skins have a head
    EXPECT_TRUE(skeleton.FindSlot("body")->attachment);

    EXPECT_TRUE(skeleton.SetSkin("Ghost"));
    const int headIndex = skeleton.FindSlotIndex("head");
    EXPECT_EQ(head->attachment, data->FindSkin("Ghost")->GetAttachment(headIndex, "head"));
    // The default skin still fills what the skin lacks.
    EXPECT_EQ(skeleton.FindSlot("cape")->attachment,
              data->DefaultSkin()->GetAttachment(skeleton.FindSlotIndex("cape"), "cape"));

    LogCapture log;
    EXPECT_FALSE(skeleton.SetSkin("Witch"));
    // A failed change leaves the previous skin on.
    EXPECT_TRUE(skeleton.GetSkin() == data->FindSkin("Ghost"));
    // Here the slot exists and the attachment does not; in the next call the slot itself is
    // unknown. Both refusals write one line, as does the unknown skin.
    EXPECT_FALSE(skeleton.SetAttachment("head", "crown"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "head"));
    EXPECT_EQ(log.Lines().size(), 3u);
    // An empty name is a valid request to clear the slot, so it returns true.
    EXPECT_TRUE(skeleton.SetAttachment("head", ""));
    EXPECT_FALSE(head->attachment);
    EXPECT_FALSE(skeleton.FindSlot("tail"));
}

TEST(SkeletonSkin, HiddenSlotsStayHiddenWhileAnimatingUntilTheSetupPoseIsReset) {
    auto data = LoadTestRig("figure.json");
    ASSERT_TRUE(data);
    RigSkeleton skeleton(data);
    AnimationState state(data);
    ASSERT_TRUE(state.SetAnimation(0, "Idle", true));
    skeleton.FindSlot("cape")->SetAlpha(0);
    // 200 steps of 1/60 second are about 3.3 seconds of the looping animation, each one applied to
    // the skeleton.
    for (int frame = 0; frame < 200; ++frame) {
        state.Update(1.0f / 60);
        state.Apply(skeleton);
    }
    EXPECT_EQ(skeleton.FindSlot("cape")->color.a, 0);
    skeleton.SetSlotsToSetupPose();
    // Compares the whole colour with the rig's setup value, since the reset restores more than the
    // alpha.
    EXPECT_EQ(skeleton.FindSlot("cape")->color, data->slots[static_cast<size_t>(data->FindSlotIndex("cape"))].color);
}

TEST(SkeletonSkin, WorldTransformsFollowTheBoneChain) {
    auto data = LoadTestRig("figure.json");
    ASSERT_TRUE(data);
    RigSkeleton skeleton(data);
    Bone* body = skeleton.FindBone("body");
    ASSERT_TRUE(body);
    body->rotation = 90;
    body->x = 5;
    // Setting rotation and x changes only the local pose; the world values read below are computed
    // by this call. The head's offset (0, 110) turned by 90 degrees becomes (-110, 0), and the
    // body's x of 5 is added.
    skeleton.UpdateWorldTransform();
    const Bone* head = skeleton.FindBone("head");
    // The head sits 110 pixels up the body's y axis, which now points to -x.
    EXPECT_NEAR(head->world.x, 5 - 110, 1e-3);
    EXPECT_NEAR(head->world.y, 0, 1e-3);
    // The head was not turned itself; the 90 degrees come from the body.
    EXPECT_NEAR(head->world.RotationDegrees(), 90, 1e-3);
}

} // namespace
