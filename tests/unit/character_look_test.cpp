/*
 * Dresses Pipkin's rig from the built catalogues and inspects what comes out: slot alphas, the
 * face attachment, the atlas and the live materials. The fixture loads the catalogues and the rig
 * and keeps a costume list of its own. A test changes that list with Wear, or the saved mask or
 * painted face in the catalogue, and then calls Apply on the skeleton. Nothing shows on the
 * skeleton until that call, so each change needs its own Apply.
 */
#include "character/CharacterLook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "character/CastCatalogues.h"
#include "core/Constants.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Material.h"
#include "engine/skeleton/Skeleton.h"

namespace Mooncap::Character {
namespace {

namespace fs = std::filesystem;

// Pipkin of the built cast, dressed through CharacterLook.
class CharacterLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path built = fs::path(MOONCAP_TEST_BINARY_DIR) / "src/assets";
        ASSERT_TRUE(fs::is_directory(built / "rigs/characters"))
            << "no built cast in " << built << " (the build makes them)";
        m_Cast = LoadCastCatalogues(built.string());
        auto rig = CharacterTemplates::LoadRig(built.string(), "rigs/characters/cast.json");
        ASSERT_TRUE(rig);
        m_Skeleton = std::make_unique<Engine::Skeleton::Skeleton>(rig);
        m_Sources.characterType = CharacterType::Pipkin;
        // Plain pointers into m_Cast, which must stay alive and unreplaced for as long as the
        // sources are used.
        m_Sources.characters = m_Cast.characters.get();
        m_Sources.paint = m_Cast.paint.get();
        // The mask is also kept in the preferences store, so one set by an earlier test could
        // otherwise show up here.
        m_Cast.characters->SetFaceMask(CharacterType::Pipkin, Paint::MaskType::None);
        // Copies the list of pointers, not the parts. Wear swaps pointers in this copy, so the
        // catalogue's current costume stays as it was and can be fetched again.
        m_Costume = *m_Cast.characters->GetCurrentCoustumeData(CharacterType::Pipkin);
    }
    // The current-costume slot of that part type, now wearing the catalogue's part of `costume`.
    void Wear(CostumeType costume, CostumePartType part) {
        // Taken by reference, so the assignment replaces the entry in m_Costume itself. A costume
        // without a slot of this type stays unchanged.
        for (CostumeDataPtr& slot : m_Costume)
            if (slot->SubCostumeType == part)
                slot = m_Cast.characters->GetCostumeData(CharacterType::Pipkin, costume, part);
    }
    // Hidden slots stay in the skeleton with alpha 0. The name must be one the rig has, as the
    // result is used unchecked.
    float Alpha(const char* slot) { return m_Skeleton->FindSlot(slot)->color.a; }

    CastCatalogues m_Cast;
    std::unique_ptr<Engine::Skeleton::Skeleton> m_Skeleton;
    CharacterLook::Sources m_Sources;
    CostumeDataList m_Costume;
};

TEST_F(CharacterLookTest, WornPartsHideTheirSlotsAndTheMaskSlotFollowsTheSavedMask) {
    Engine::LogCapture log;
    Wear(CostumeType::RoboBaby, CostumePartType::Hat);
    CharacterLook look;
    look.Apply(*m_Skeleton, m_Sources, m_Costume);
    EXPECT_EQ(Alpha("hair"), 0.0f);
    EXPECT_EQ(Alpha("face_mask"), 0.0f);
    EXPECT_TRUE(log.Contains("Painted sprite null"));
    EXPECT_TRUE(log.Contains("Face mask sprite null of Pipkin, Mask None"));
    ASSERT_TRUE(look.RuntimeAtlas());
    EXPECT_LE(look.RuntimeAtlas()->Width(), 1024);

    m_Cast.characters->SetFaceMask(CharacterType::Pipkin, Paint::MaskType::PipkinMask2);
    // The fresh list no longer has the RoboBaby hat, which was what hid the hair.
    m_Costume = *m_Cast.characters->GetCurrentCoustumeData(CharacterType::Pipkin);
    look.Apply(*m_Skeleton, m_Sources, m_Costume);
    EXPECT_EQ(Alpha("face_mask"), 1.0f);
    EXPECT_EQ(Alpha("hair"), 1.0f) << "the setup pose undoes earlier hiding";
}

TEST_F(CharacterLookTest, RebuildsKeepOneAtlasAndMaterialAlive) {
    CharacterLook look;
    look.Apply(*m_Skeleton, m_Sources, m_Costume);
    const int afterFirst = Engine::Skeleton::Material::LiveCount();
    // A weak pointer, so the test itself does not keep the first atlas alive.
    std::weak_ptr<Engine::Texture> first = look.RuntimeAtlas();
    for (int i = 0; i < 3; ++i) {
        // Pumpkin, RoboBaby, Pumpkin: no two rebuilds in a row get the same hat.
        Wear(i % 2 ? CostumeType::RoboBaby : CostumeType::Pumpkin, CostumePartType::Hat);
        look.Apply(*m_Skeleton, m_Sources, m_Costume);
    }
    EXPECT_TRUE(first.expired());
    // Compared with the count after the first look, not with a fixed number, since the counter
    // covers all live materials.
    EXPECT_EQ(Engine::Skeleton::Material::LiveCount(), afterFirst);
}

// A painted face has more pixels than the rig's face picture (the paint screen's); it is drawn at the face's size.
TEST_F(CharacterLookTest, APaintedFaceIsShownFromItsOwnPictureNotThePackedAtlasAtTheFacesSize) {
    auto picture = Engine::Texture::FromImage(Engine::Image(390, 312), "PipkinPaintedFace");
    m_Cast.characters->SetPaintedHeadSprite(CharacterType::Pipkin, Engine::Sprite::Create(picture));
    CharacterLook look;
    look.Apply(*m_Skeleton, m_Sources, m_Costume);
    const int face = m_Skeleton->FindSlotIndex("face");
    // The skin in use after Apply, looked up by slot index and picture name.
    auto attachment = m_Skeleton->GetSkin()->GetAttachment(face, "face");
    ASSERT_TRUE(attachment);
    // A face can be a region or a mesh, and each type holds its own picture reference, so both are
    // tried.
    const Engine::Skeleton::PictureRef* picked = nullptr;
    if (auto* region = dynamic_cast<Engine::Skeleton::RegionAttachment*>(attachment.get())) picked = &region->picture;
    if (auto* mesh = dynamic_cast<Engine::Skeleton::MeshAttachment*>(attachment.get())) picked = &mesh->picture;
    ASSERT_TRUE(picked);
    auto material = picked->GetMaterial();
    ASSERT_TRUE(material);
    // Compares the texture objects, not their pixels: a copy packed into the atlas would fail.
    EXPECT_EQ(material->GetTexture(), picture);
    const auto* region = dynamic_cast<Engine::Skeleton::RegionAttachment*>(attachment.get());
    // The rig's own head skin gives the size to keep. The 390x312 pixels of the painting must not
    // become the drawn width and height.
    const auto own = m_Skeleton->Data().FindSkin("Pipkin_Head")->GetAttachment(face, "face");
    const auto* ownRegion = dynamic_cast<Engine::Skeleton::RegionAttachment*>(own.get());
    ASSERT_TRUE(region && ownRegion);
    EXPECT_EQ(region->width, ownRegion->width);
    EXPECT_EQ(region->height, ownRegion->height);
}

} // namespace
} // namespace Mooncap::Character
