/*
 * Checks the in-memory character catalogue: lookups by character, costume and part, the copies
 * they hand out, and how the worn costume travels between the catalogue and the preferences store.
 * A lookup needs exactly one matching record; none or several give an empty answer and a log line.
 * Getters return copies, while SetCurrentCoustumeData puts the caller's own records into the
 * catalogue, and saving and loading then work on those current records. The store is a
 * process-wide singleton, so the fixture points it at a temporary file for each test. The last
 * test applies the same one-record rule to animation data.
 */
#include "character/CharacterAnimationData.h"
#include "character/CharacterData.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/PreferencesStore.h"
#include "support/TempFolder.h"

namespace Mooncap::Character {
namespace {
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The default arguments describe a slot with nothing chosen: costume None, skin "default", not on
// a hanger. Every call makes a new record, so two slots do not share one by accident.
CostumeDataPtr Slot(CostumePartType part, CostumeType costume = CostumeType::None, std::string skin = "default",
                    bool onHanger = false) {
    auto c = std::make_shared<CostumeData>();
    c->MainCostumeType = costume;
    c->SubCostumeType = part;
    c->SkinToWearType = std::move(skin);
    c->IsOnHanger = onHanger;
    return c;
}

// The wardrobe list holds a Pumpkin hat and shirt. The current list has a shirt at index 0, a hat
// at 1 and an inner T-shirt at 2, and the tests below rely on those positions. The current hat
// starts empty, so a change to it is easy to tell from the catalogue's own value.
CharacterDressupData Dressup(CharacterType type, float scale = 1) {
    CharacterDressupData d;
    d.CharacterType = type;
    d.CharacterScale = scale;
    d.CharacterHeadSkin = std::string(ToString(type)) + "_Head";
    auto hat = Slot(CostumePartType::Hat, CostumeType::Pumpkin, "Pumpkin_Hat", true);
    hat->HideSlots = {"hair"};
    hat->RemoveSubCostumeParts = {CostumePartType::Hoodie};
    // AddSubCostumeParts is left unset on the hat; the copy test compares that array too.
    d.AllCostumesData = {hat, Slot(CostumePartType::Shirt, CostumeType::Pumpkin, "Pumpkin_Shirt", true)};
    d.InnerCostumesData = {Slot(CostumePartType::InnerTshirt, CostumeType::None, "Inner_Tshirt")};
    d.DefaultCostumeData = {Slot(CostumePartType::Shirt, CostumeType::PipkinDefault, "PipkinDefault_Shirt")};
    d.CurrentCostumeDatas = {Slot(CostumePartType::Shirt, CostumeType::PipkinDefault, "PipkinDefault_Shirt"),
                             Slot(CostumePartType::Hat), Slot(CostumePartType::InnerTshirt)};
    return d;
}

class CharacterCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_File = (m_Folder.Path() / "prefs.json").string();
        Engine::PreferencesStore::Instance().Open(m_File);
        // Index 0 is Pipkin and index 1 is Frog, which the tests use to reach the catalogue's own
        // records. Kitten is entered twice to provoke the doubled-record answer, and Mabble is
        // left out to provoke the missing one.
        m_Data.DressupDatas = std::vector{Dressup(CharacterType::Pipkin, 0.8f), Dressup(CharacterType::Frog),
                                          Dressup(CharacterType::Kitten), Dressup(CharacterType::Kitten)};
    }
    // Moves the singleton off this test's file while m_Folder still exists, since members are
    // destroyed after TearDown.
    void TearDown() override { Engine::PreferencesStore::Instance().Open(m_File + ".unused"); }

    TempFolder m_Folder;
    std::string m_File;
    CharacterData m_Data;
};

// The form of the empty answer depends on the return type: 0 for a scale, a null pointer for a
// single record, nullopt for a skin or a list.
TEST_F(CharacterCatalogueTest, MissingOrDoubledRecordsAreLoggedAndAnsweredEmpty) {
    Engine::LogCapture log;
    EXPECT_FLOAT_EQ(m_Data.GetCharacterScale(CharacterType::Pipkin), 0.8f);
    EXPECT_TRUE(log.Lines().empty());
    for (CharacterType type : {CharacterType::Mabble, CharacterType::Kitten}) {
        // Without this the second pass would count the line of the first as well, and the one-line
        // check would fail.
        log.Clear();
        EXPECT_EQ(m_Data.GetCharacterScale(type), 0.0f) << ToString(type);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info);
        EXPECT_THAT(log.Lines()[0].text, StartsWith("GetCharacterScale LookupFailure: "));
    }
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("2 records for Kitten"));
    EXPECT_EQ(m_Data.GetCharacter(CharacterType::Mabble), nullptr);
    EXPECT_EQ(m_Data.GetHeadSkin(CharacterType::Mabble), std::nullopt);
    EXPECT_EQ(m_Data.GetBodySkin(CharacterType::Kitten), std::nullopt);
    EXPECT_EQ(m_Data.GetDefaultCostumeData(CharacterType::Kitten), std::nullopt);
    EXPECT_EQ(m_Data.GetCostumeData(CharacterType::Mabble, CostumeType::Pumpkin, CostumePartType::Hat), nullptr);
    EXPECT_EQ(m_Data.GetInnerCostumeData(CharacterType::Mabble, CostumePartType::InnerTshirt), nullptr);
    // The three current-costume operations log only the message after their label.
    log.Clear();
    EXPECT_EQ(m_Data.GetCurrentCoustumeData(CharacterType::Mabble), std::nullopt);
    m_Data.SetCurrentCoustumeData(CharacterType::Mabble, {});
    m_Data.SaveCurrentCostumeData(CharacterType::Kitten);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "GetCurrentCoustumeData found no record for Mabble");
    EXPECT_EQ(log.Lines()[1].text, "SetCurrentCoustumeData found no record for Mabble");
    EXPECT_EQ(log.Lines()[2].text, "SaveCurrentCostumeData found 2 records for Kitten");
}

// A default CharacterData has no record lists, which differs from a list without a match. Lookups
// must still answer and log, and the two load calls must return without touching a list.
TEST_F(CharacterCatalogueTest, AMissingListAnswersEmptyAndCountsNoCharacters) {
    CharacterData empty;
    Engine::LogCapture log;
    EXPECT_EQ(empty.GetCharacterScale(CharacterType::Pipkin), 0.0f);
    EXPECT_EQ(empty.GetCharacterFaceSlot(CharacterType::Pipkin), "");
    EXPECT_EQ(empty.GetFaceMask(CharacterType::Pipkin), Paint::MaskType::None);
    EXPECT_EQ(empty.TotalCharacter(), 0);
    EXPECT_EQ(empty.GetCharacterSelectionDatas(), nullptr);
    empty.LoadAllCostumeData();
    empty.LoadAllPaintedData();
    // The trailing space is part of the label: without it, "GetCharacterFaceSlot" would also count
    // lines of GetCharacterFaceSlotKey.
    EXPECT_EQ(log.Count("GetCharacterScale "), 1u);
    EXPECT_EQ(log.Count("GetCharacterFaceSlot "), 1u);
    EXPECT_EQ(log.Count("GetFaceMask "), 1u);
}

// Frog is found here, so the outer search passes and the failure lies in its costume lists: there
// is a Pumpkin hat but no Witch hat, and an InnerTshirt but no InnerShoes. Two calls give two
// lines, so the outer getter adds none of its own.
TEST_F(CharacterCatalogueTest, InnerLookupFailuresAreLoggedByTheInnerSearch) {
    Engine::LogCapture log;
    EXPECT_EQ(m_Data.GetCostumeData(CharacterType::Frog, CostumeType::Witch, CostumePartType::Hat), nullptr);
    EXPECT_EQ(m_Data.GetInnerCostumeData(CharacterType::Frog, CostumePartType::InnerShoes), nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[0].text,
                StartsWith("GetCostumeByType LookupFailure: found no record for Witch Hat of Frog"));
    EXPECT_THAT(log.Lines()[1].text,
                StartsWith("GetInnerCostumeByType LookupFailure: found no record for inner InnerShoes"));
}

// Callers may edit what a getter returns, for example to empty a slot, and neither the catalogue
// nor an earlier copy may change with it.
TEST_F(CharacterCatalogueTest, CopiesAreIndependentOfEachOtherAndOfTheCatalogue) {
    auto first = m_Data.GetCostumeData(CharacterType::Frog, CostumeType::Pumpkin, CostumePartType::Hat);
    auto second = m_Data.GetCostumeData(CharacterType::Frog, CostumeType::Pumpkin, CostumePartType::Hat);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    first->SkinToWearType = "default";
    first->IsOnHanger = false;
    EXPECT_EQ(second->SkinToWearType, "Pumpkin_Hat");
    EXPECT_TRUE(second->IsOnHanger);
    // Index 1 is Frog and index 0 of its wardrobe is the Pumpkin hat, the record both copies were
    // made from.
    const CostumeData& own = *(*m_Data.DressupDatas)[1].AllCostumesData[0];
    EXPECT_EQ(own.SkinToWearType, "Pumpkin_Hat");
    // All eight fields are taken over, the arrays shared rather than duplicated.
    EXPECT_EQ(second->MainCostumeType, CostumeType::Pumpkin);
    EXPECT_EQ(second->SubCostumeType, CostumePartType::Hat);
    EXPECT_TRUE(second->HideSlots.SharesItemsWith(own.HideSlots));
    EXPECT_TRUE(second->RemoveSubCostumeParts.SharesItemsWith(own.RemoveSubCostumeParts));
    // Holds for an array that was left unset, too.
    EXPECT_TRUE(second->AddSubCostumeParts.SharesItemsWith(own.AddSubCostumeParts));

    auto current = m_Data.GetCurrentCoustumeData(CharacterType::Frog);
    auto defaults = m_Data.GetDefaultCostumeData(CharacterType::Frog);
    auto inner = m_Data.GetInnerCostumeData(CharacterType::Frog, CostumePartType::InnerTshirt);
    // Stops before the dereferences below if a lookup came back empty.
    ASSERT_TRUE(current && defaults && inner);
    // The list getters must copy the records and not just the vector: a copied vector of shared
    // pointers would still lead to the catalogue's records.
    EXPECT_NE((*current)[0], (*m_Data.DressupDatas)[1].CurrentCostumeDatas[0]);
    EXPECT_NE((*defaults)[0], (*m_Data.DressupDatas)[1].DefaultCostumeData[0]);
    EXPECT_NE(inner.get(), (*m_Data.DressupDatas)[1].InnerCostumesData[0].get());
    (*current)[0]->SkinToWearType = "changed";
    EXPECT_EQ((*m_Data.DressupDatas)[1].CurrentCostumeDatas[0]->SkinToWearType, "PipkinDefault_Shirt");
}

// Slots are compared index by index, and a record is adopted where its SubCostumeType equals the
// one already there. Shirt meets Shirt and Hat meets Hat, so both are taken; Jumpsuit meets
// InnerTshirt at index 2, so the old record stays.
TEST_F(CharacterCatalogueTest, SetCurrentAdoptsMatchingSlotsAndLeavesADifferentPartTypeAlone) {
    auto slots = *m_Data.GetCurrentCoustumeData(CharacterType::Pipkin);
    slots[1] = m_Data.GetCostumeData(CharacterType::Pipkin, CostumeType::Pumpkin, CostumePartType::Hat);
    slots[2] = Slot(CostumePartType::Jumpsuit, CostumeType::Skeleton, "Skeleton_Jumpsuit");
    // Copies the pointer before the call, to compare it with what is in the slot afterwards.
    const CostumeDataPtr oldThird = (*m_Data.DressupDatas)[0].CurrentCostumeDatas[2];
    m_Data.SetCurrentCoustumeData(CharacterType::Pipkin, slots);
    // A reference, so it also sees what the second call further down changes.
    const auto& own = (*m_Data.DressupDatas)[0].CurrentCostumeDatas;
    EXPECT_EQ(own[0], slots[0]); // the very records, shared from now on
    EXPECT_EQ(own[1], slots[1]);
    EXPECT_EQ(own[2], oldThird);
    slots[1]->IsOnHanger = false;
    EXPECT_FALSE(own[1]->IsOnHanger);
    // A shorter list is matched as far as it goes.
    m_Data.SetCurrentCoustumeData(CharacterType::Pipkin, {Slot(CostumePartType::Shirt)});
    // The one-element list reaches index 0 only; the hat at index 1 is still the record adopted
    // before.
    EXPECT_EQ(own[1], slots[1]);
}

// With no stored keys, loading must leave the current records alone. Otherwise a first start would
// replace the default shirt with fallback values.
TEST_F(CharacterCatalogueTest, FirstRunKeepsTheCurrentCostumeOfTheCatalogue) {
    ASSERT_FALSE(Engine::PreferencesStore::Instance().HasKey("PipkinShirtskin"));
    m_Data.LoadAllCostumeData();
    const auto& own = (*m_Data.DressupDatas)[0].CurrentCostumeDatas;
    EXPECT_EQ(own[0]->SkinToWearType, "PipkinDefault_Shirt");
    EXPECT_EQ(own[0]->MainCostumeType, CostumeType::PipkinDefault);
    EXPECT_EQ(own[1]->SkinToWearType, "default");
    EXPECT_FALSE(own[1]->IsOnHanger);
}

// A key is the character name, the part name and a suffix, so Pipkin's hat gives
// PipkinHatIsOnHanger, PipkinHatMainCostume and PipkinHatskin. Costumes are stored as their enum
// numbers, here 11 for Pumpkin and 3 for PipkinDefault, so renumbering the enum would change the
// meaning of saved data.
TEST_F(CharacterCatalogueTest, SavingPipkinWritesThreeKeysPerSlotAndLoadsThemBack) {
    auto slots = *m_Data.GetCurrentCoustumeData(CharacterType::Pipkin);
    slots[1] = m_Data.GetCostumeData(CharacterType::Pipkin, CostumeType::Pumpkin, CostumePartType::Hat);
    m_Data.SetCurrentCoustumeData(CharacterType::Pipkin, slots);
    m_Data.SaveCurrentCostumeData(CharacterType::Pipkin);

    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    ASSERT_TRUE(store.Open(m_File)); // what reached the disk
    // The fallback of -1 tells a missing key from a stored 0, which matters for the inner T-shirt
    // below.
    EXPECT_EQ(store.GetInt("PipkinHatIsOnHanger", -1), 1);
    EXPECT_EQ(store.GetInt("PipkinHatMainCostume", -1), 11);
    EXPECT_EQ(store.GetString("PipkinHatskin"), "Pumpkin_Hat");
    EXPECT_EQ(store.GetInt("PipkinShirtMainCostume", -1), 3);
    EXPECT_EQ(store.GetString("PipkinInnerTshirtskin"), "default");
    EXPECT_EQ(store.GetInt("PipkinInnerTshirtIsOnHanger", -1), 0);
    // Saving one character writes no keys for another.
    EXPECT_FALSE(store.HasKey("FrogHatskin"));

    // A new catalogue whose hat slot is still empty, so the Pumpkin hat found after loading can
    // come from the store alone.
    CharacterData fresh;
    fresh.DressupDatas = std::vector{Dressup(CharacterType::Pipkin)};
    store.SetInt("PipkinShirtIsOnHanger", 7);   // any value other than 0 reads as true
    store.SetInt("PipkinShirtMainCostume", 99); // no costume: kept as it is
    fresh.LoadAllCostumeData();
    const auto& own = (*fresh.DressupDatas)[0].CurrentCostumeDatas;
    EXPECT_EQ(own[1]->SkinToWearType, "Pumpkin_Hat");
    EXPECT_EQ(own[1]->MainCostumeType, CostumeType::Pumpkin);
    EXPECT_TRUE(own[1]->IsOnHanger);
    EXPECT_TRUE(own[0]->IsOnHanger);
    // The stored number is cast to the enum without a range check, so code that uses
    // MainCostumeType can meet a value with no name.
    EXPECT_EQ(static_cast<int>(own[0]->MainCostumeType), 99);
    // Only the three persisted fields come from storage; the rule arrays stay the catalogue's.
    EXPECT_TRUE(own[1]->HideSlots.empty());
}

// Default has one record, Inactive has none and Tutorial has two, which covers the three outcomes.
// The empty answer is a record with state None, PlaySequentially and no clip names, so a caller
// can loop over the names without testing for failure first.
TEST(CharacterAnimationDataTest, FindsTheOneRecordOfAStateOrAnswersAnEmptyOne) {
    CharacterAnimationData data;
    data.AnimationDatas = {{AnimationState::Default,
                            AnimationType::PlaySequentially,
                            {AnimationClipName::Idle, AnimationClipName::Idle_Blink}},
                           {AnimationState::Tutorial, AnimationType::PlayByName, {AnimationClipName::Hi}},
                           {AnimationState::Tutorial, AnimationType::PlayByName, {AnimationClipName::Wow}}};
    Engine::LogCapture log;
    EXPECT_EQ(data.GetAnimationData(AnimationState::Default).AnimationNames.size(), 2u);
    for (AnimationState state : {AnimationState::Inactive, AnimationState::Tutorial}) {
        const AnimationData none = data.GetAnimationData(state);
        EXPECT_EQ(none.AnimationState, AnimationState::None);
        EXPECT_EQ(none.AnimationType, AnimationType::PlaySequentially);
        EXPECT_TRUE(none.AnimationNames.empty());
    }
    EXPECT_EQ(log.Count("GetAnimationData LookupFailure: "), 2u);
}

} // namespace
} // namespace Mooncap::Character
