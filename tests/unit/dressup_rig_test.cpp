// The dress-up rig on the shipped cast: wearing rules, the table over every character and costume item, the
// tap removal, the reactions and the ownership of the runtime atlas.
#include "character/CharacterBehavior.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "character/CastCatalogues.h"
#include "character/CharacterCostumePart.h"
#include "character/CharacterData.h"
#include "core/Constants.h"
#include "core/GameDataContainer.h"
#include "core/events/DressupBackPath.h"
#include "core/events/EventRegister.h"
#include "core/sound/CreateSoundManager.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/PreferencesStore.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Material.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace Mooncap::Character {
namespace {

namespace fs = std::filesystem;
using namespace Corvane::Dressup::Events;
using Corvane::EventsManager::EventRegister;
using Helper::Constants;

// The item table below walks these characters in this order. Each one needs a record in the
// catalogue's DressupDatas, because the lookup is asserted and a missing record ends that test at
// once.
constexpr CharacterType ROSTER[] = {CharacterType::Pipkin, CharacterType::Mabble, CharacterType::Tobble,
                                    CharacterType::Quenby, CharacterType::Bodo,   CharacterType::Frog,
                                    CharacterType::Monkey, CharacterType::Kitten};

// An empty slot still has an entry in the costume list; it just shows the default skeleton skin.
// Whether something is worn is therefore read from the skin name, not from a missing entry.
bool Worn(const CostumeData& e) { return e.SkinToWearType != Constants::DEFAULT_SKELETON_SKIN; }

// A costume item as the rig sees it.
struct FakeItem : Elements::IDressupItem {
    Elements::DressupItemData data;
    // Counts the calls of WearByCharacter, so a test can tell an accepted item from a refused one:
    // it stays 0 when the rig turns the item down.
    int worn = 0;
    explicit FakeItem(CostumeType costume, CostumePartType part) : data{costume, part} {}
    Elements::DressupItemData GetDressupItemData() const override { return data; }
    void WearByCharacter() override { ++worn; }
};

// What the scene hears from the rig.
struct SceneEar : Corvane::EventsManager::EventListener<RemoveCostumePartsEvent>,
                  Corvane::EventsManager::EventListener<EnableCurrentlyWearCostumesEvent>,
                  Corvane::EventsManager::EventListener<EnableInteraction>,
                  Corvane::EventsManager::EventListener<EnableTapForCharacter> {
    // Shares its indices with removedFrom: removed[i] came off at removedFrom[i]. Tests that drop
    // several items clear this list first, so that it holds only the reports of the step under
    // test.
    std::vector<std::pair<CostumeType, CostumePartType>> removed;
    std::vector<Engine::Vector3> removedFrom;
    std::vector<std::pair<CostumeType, CostumePartType>> wornAtStart;
    int interaction = 0, taps = 0;
    // Listening begins on construction, so the ear has to exist before MakeRig wherever a test
    // reads what Setup reports, such as wornAtStart.
    SceneEar() {
        EventRegister::EventStartListening<RemoveCostumePartsEvent>(this);
        EventRegister::EventStartListening<EnableCurrentlyWearCostumesEvent>(this);
        EventRegister::EventStartListening<EnableInteraction>(this);
        EventRegister::EventStartListening<EnableTapForCharacter>(this);
    }
    // One event can carry several parts in three parallel lists. They are flattened here, so the
    // size of removed counts parts, not events, and back() is the last part reported.
    void OnEvent(RemoveCostumePartsEvent r) override {
        for (size_t i = 0; i < r.CostumeTypes->size(); ++i) {
            removed.emplace_back((*r.CostumeTypes)[i], (*r.CostumePartTypes)[i]);
            removedFrom.push_back((*r.CharcaterPositions)[i]);
        }
    }
    void OnEvent(EnableCurrentlyWearCostumesEvent r) override {
        for (size_t i = 0; i < r.CostumeTypes->size(); ++i)
            wornAtStart.emplace_back((*r.CostumeTypes)[i], (*r.CostumePartTypes)[i]);
    }
    // Interaction and taps are counted rather than flagged, so a test can also notice a second,
    // unwanted signal.
    void OnEvent(EnableInteraction) override { ++interaction; }
    void OnEvent(EnableTapForCharacter) override { ++taps; }
};

class DressupRigTest : public EngineFixture {
protected:
    // The engine comes up first, then the preferences, the catalogues and the game data. A failed
    // assertion on the cast folder leaves SetUp early, and GoogleTest then skips the test body, so
    // no test runs with an empty m_Cast.
    void SetUp() override {
        EngineFixture::SetUp();
        const fs::path built = fs::path(MOONCAP_TEST_BINARY_DIR) / "src/assets";
        ASSERT_TRUE(fs::is_directory(built / "rigs/characters"))
            << "no built cast in " << built << " (the build makes them)";
        // The preferences live in this fixture's temporary folder, so what one test stores is not
        // found by the next.
        Engine::PreferencesStore::Instance().Open((m_Data.Path() / "preferences.json").string());
        m_Cast = LoadCastCatalogues(built.string());
        Utilities::GameDataContainer::ResetToProcessStart();
        // Set after the reset so that the reset cannot undo it. Tests run as if the tutorial were
        // over unless they clear the flag themselves, which they do before the rig is made.
        Utilities::GameDataContainer::SetIsDressUpTutorialCompleted(true);
    }
    // The game data is static and outlives the fixture, so it is put back here; otherwise a
    // cleared tutorial flag would leak into later tests.
    void TearDown() override {
        Utilities::GameDataContainer::ResetToProcessStart();
        EngineFixture::TearDown();
    }
    // A fresh rig of the character, wearing the catalogue's current costume, set up.
    CharacterBehavior* MakeRig(CharacterType type) {
        const Engine::Prefab* prefab = m_Cast.characters->GetCharacter(type);
        // An unknown character gives a null rig. The table test asserts on that, while the other
        // tests use the result directly because they ask for characters they rely on.
        if (!prefab) return nullptr;
        Engine::GameObject* object = Engine::Instantiate(*prefab);
        auto* rig = object->GetComponent<CharacterBehavior>();
        // The catalogues go in before Setup, which dresses the rig from them. The animation data
        // is handed over by address, so it has to stay in place while the rig uses it.
        rig->SetCatalogues(m_Cast.characters, m_Cast.paint, &m_Cast.AnimationDataOf(type));
        rig->Setup(type);
        return rig;
    }
    // Returns the rig's own entry, not a copy, so writing through it changes what the rig wears.
    // Callers dereference the result without a check, which relies on the costume list having an
    // entry for each part type they ask about, worn or empty.
    CostumeDataPtr Slot(CharacterBehavior* rig, CostumePartType part) {
        for (const CostumeDataPtr& e : rig->CurrentCostume())
            if (e->SubCostumeType == part) return e;
        return nullptr;
    }
    // The item is a local and is gone when the call returns. A test that wants to read its worn
    // count has to build a FakeItem itself and call OnDressupItemEnter directly.
    void Drop(CharacterBehavior* rig, CostumeType costume, CostumePartType part) {
        FakeItem item(costume, part);
        rig->OnDressupItemEnter(item);
    }
    // Sends the event that a touched body part would send. No collider or screen position is
    // involved, so the tests check the rig's answer to a tap and not the hit test.
    void Tap(CostumePartType part) { DetectBodyPart::Trigger(part); }

    TempFolder m_Data;
    CastCatalogues m_Cast;
};

// Every costume item of every character dropped on the costume it starts with: the part is worn with its
// companions, no worn part is excluded by another worn part, undergarments show exactly where a body part is
// uncovered, and every hanger part that left the body was sent back to its hanger.
TEST_F(DressupRigTest, EveryItemDroppedOnTheStartingCostumeKeepsTheRules) {
    for (CharacterType type : ROSTER) {
        const CharacterDressupData* record = nullptr;
        for (const auto& d : *m_Cast.characters->DressupDatas)
            if (d.CharacterType == type) record = &d;
        ASSERT_NE(record, nullptr);
        for (const CostumeDataPtr& part : record->AllCostumesData) {
            // Parts without a hanger cannot be dropped on their own; they reach the body only as
            // companions of another part, as the cat trousers do with the cat hoodie.
            if (!part->IsOnHanger) continue;
            SCOPED_TRACE(std::string(ToString(type)) + " " + std::string(ToString(part->MainCostumeType)) + " " +
                         std::string(ToString(part->SubCostumeType)));
            // Each item starts from a clean engine and a newly made rig, so results do not depend
            // on the items tried before it. The ear is made between the two so that it hears this
            // rig from the start.
            ResetEngineState();
            SceneEar ear;
            CharacterBehavior* rig = MakeRig(type);
            ASSERT_NE(rig, nullptr);
            // Taken before the drop, because CurrentCostume shows the new state afterwards. The
            // flag is true only for a part that was really worn and has a hanger to go back to;
            // other slots are skipped in the last check.
            std::map<CostumePartType, std::pair<CostumeType, bool>> before;
            for (const CostumeDataPtr& e : rig->CurrentCostume())
                before[e->SubCostumeType] = {e->MainCostumeType, Worn(*e) && e->IsOnHanger};

            Drop(rig, part->MainCostumeType, part->SubCostumeType);

            const CostumeDataList& now = rig->CurrentCostume();
            EXPECT_EQ(Slot(rig, part->SubCostumeType)->MainCostumeType, part->MainCostumeType);
            EXPECT_EQ(Slot(rig, part->SubCostumeType)->SkinToWearType, part->SkinToWearType);
            for (CostumePartType a : part->AddSubCostumeParts) {
                // A part may name a companion type that its costume does not have for this
                // character. The lookup then comes back empty and there is nothing to compare.
                auto companion = m_Cast.characters->GetCostumeData(type, part->MainCostumeType, a);
                if (companion) {
                    EXPECT_EQ(Slot(rig, a)->SkinToWearType, companion->SkinToWearType) << "companion " << ToString(a);
                }
            }
            for (const CostumeDataPtr& e : now) {
                if (!Worn(*e)) continue;
                // A part's exclusions can include its own type, meaning that it replaces what was
                // in its slot. That entry is skipped, or each such worn part would count as
                // clashing with itself.
                for (CostumePartType excluded : e->RemoveSubCostumeParts)
                    if (excluded != e->SubCostumeType) {
                        EXPECT_FALSE(Worn(*Slot(rig, excluded)))
                            << ToString(e->SubCostumeType) << " worn with " << ToString(excluded);
                    }
            }
            const bool jumpsuit = Worn(*Slot(rig, CostumePartType::Jumpsuit));
            // Checks one pair of covering part and undergarment. With a jumpsuit on and the
            // trouser slot empty, uncovered is true && !true, so false, and the inner short must
            // be hidden; without the jumpsuit it is true and the short must show. The ASSERT
            // inside leaves only the lambda, so the remaining pairs are still checked.
            auto inner = [&](CostumePartType covering, CostumePartType innerType, bool suppressed) {
                const bool uncovered = !Worn(*Slot(rig, covering)) && !suppressed;
                const auto garment = m_Cast.characters->GetInnerCostumeData(type, innerType);
                ASSERT_TRUE(garment);
                if (uncovered)
                    EXPECT_EQ(Slot(rig, innerType)->SkinToWearType, garment->SkinToWearType)
                        << ToString(covering) << " uncovered";
                else
                    EXPECT_FALSE(Worn(*Slot(rig, innerType)))
                        << ToString(innerType) << " under a covered " << ToString(covering);
            };
            inner(CostumePartType::Hoodie, CostumePartType::InnerHoodie, jumpsuit);
            inner(CostumePartType::Pant, CostumePartType::InnerShort, jumpsuit);
            inner(CostumePartType::Shirt, CostumePartType::InnerTshirt, jumpsuit);
            // Shoes pass false because a jumpsuit does not cover the feet: bare feet show the
            // inner shoes whether or not one is worn.
            inner(CostumePartType::Shoes, CostumePartType::InnerShoes, false);
            for (const auto& [slot, was] : before) {
                if (!was.second) continue;
                // Either the slot still shows the same costume, or the old costume and slot were
                // reported as removed. Comparing the costume alone would not do, since the entry
                // also has to be worn.
                const bool still = Slot(rig, slot)->MainCostumeType == was.first && Worn(*Slot(rig, slot));
                const bool sentBack = std::find(ear.removed.begin(), ear.removed.end(),
                                                std::make_pair(was.first, slot)) != ear.removed.end();
                EXPECT_TRUE(still || sentBack) << ToString(was.first) << " " << ToString(slot) << " vanished";
            }
            // Takes this item's rig out of the world before the next round, so it cannot answer
            // events meant for its successor.
            Engine::World::Current().Reset();
        }
    }
}

// The catalogue's rule arrays stay as stored; clearing exclusions with the replaced entry's list works because
// every slot, worn or empty, carries its part type's exclusions.
TEST_F(DressupRigTest, EverySlotCarriesItsPartTypesExclusions) {
    for (const auto& d : *m_Cast.characters->DressupDatas) {
        for (const CostumeDataPtr& slot : d.CurrentCostumeDatas)
            for (const CostumeDataPtr& part : d.AllCostumesData)
                if (part->SubCostumeType == slot->SubCostumeType) {
                    // Both lists are copied into vectors, so length, order and content all have to
                    // match, not just the set of excluded parts.
                    EXPECT_EQ(std::vector<CostumePartType>(part->RemoveSubCostumeParts.begin(),
                                                           part->RemoveSubCostumeParts.end()),
                              std::vector<CostumePartType>(slot->RemoveSubCostumeParts.begin(),
                                                           slot->RemoveSubCostumeParts.end()))
                        << ToString(d.CharacterType) << " " << ToString(slot->SubCostumeType);
                }
    }
    // And so a jumpsuit dropped on shirt and trousers takes both off, though the empty slot it fills is not the jumpsuit.
    CharacterBehavior* rig = MakeRig(CharacterType::Pipkin);
    Drop(rig, CostumeType::Skeleton, CostumePartType::Jumpsuit);
    EXPECT_FALSE(Worn(*Slot(rig, CostumePartType::Shirt)));
    EXPECT_FALSE(Worn(*Slot(rig, CostumePartType::Pant)));
    // The shirt slot is empty now, yet the inner T-shirt must stay hidden, because the jumpsuit
    // covers the chest as well.
    EXPECT_FALSE(Worn(*Slot(rig, CostumePartType::InnerTshirt)));
}

// Setup leaves the animation state at None and the start follows 0.1 s later. Running 0.12 s
// passes that point with little to spare, so each signal should have come exactly once.
TEST_F(DressupRigTest, SetupReportsWornItemsAndStartsInteractionAfterATenthOfASecond) {
    SceneEar ear;
    // Capturing has to begin before MakeRig, because the line looked for below is written while
    // the rig is being made and set up.
    Engine::LogCapture log;
    CharacterBehavior* rig = MakeRig(CharacterType::Pipkin);
    EXPECT_EQ(rig->CurrentAnimationState(), AnimationState::None);
    // Pipkin starts in its own outfit: shoes, trousers and shirt, and the undergarment of the empty hoodie slot.
    EXPECT_EQ(ear.wornAtStart.size(), 4u);
    EXPECT_FLOAT_EQ(rig->transform().LocalScale().x, m_Cast.characters->GetCharacterScale(CharacterType::Pipkin));
    // Matched letter for letter, spelling included, so this text and the rig's message have to
    // change together.
    EXPECT_TRUE(log.Contains("Paited sprite null"));
    RunSeconds(0.12);
    EXPECT_EQ(rig->CurrentAnimationState(), AnimationState::Default);
    EXPECT_EQ(ear.interaction, 1);
    EXPECT_EQ(ear.taps, 1);
    // Body parts were switched on by Setup and made tappable by the record.
    for (auto* part : rig->gameObject().GetComponentsInChildren<CharacterCostumePart>())
        EXPECT_TRUE(part->IsTapable() && part->Collider()->IsLive()) << ToString(part->BodyPartType);
    // The whole-body collider must be off while the single parts are tappable.
    EXPECT_FALSE(rig->WholeBodyCollider()->IsLive());
}

// The tutorial flag is cleared before the rig exists, so the delayed start already sees it.
// EnableTapForCharacter is still sent once, but EnableInteraction is not, and a tap neither
// removes the hat nor changes the animation.
TEST_F(DressupRigTest, DuringTheTutorialInteractionStaysOffAndTapsDoNothing) {
    Utilities::GameDataContainer::SetIsDressUpTutorialCompleted(false);
    SceneEar ear;
    CharacterBehavior* rig = MakeRig(CharacterType::Pipkin);
    Drop(rig, CostumeType::Pumpkin, CostumePartType::Hat);
    RunSeconds(0.12);
    EXPECT_EQ(ear.interaction, 0);
    EXPECT_EQ(ear.taps, 1);
    Tap(CostumePartType::Hat);
    EXPECT_TRUE(Worn(*Slot(rig, CostumePartType::Hat)));
    EXPECT_EQ(rig->CurrentAnimationState(), AnimationState::Default);
}

// Default begins at 0.1 s. After 6.95 s the boredom timer stands near 6.85, just short of 7;
// another 0.2 s brings it to about 7.05 and the state turns to Inactive. The last check would fail
// if the timer simply ran on, since it would then be well above 3.
TEST_F(DressupRigTest, BoredomStartsAfterSevenSecondsInDefault) {
    CharacterBehavior* rig = MakeRig(CharacterType::Frog);
    RunSeconds(0.1 + 6.85); // Default from 0.1 s on
    EXPECT_EQ(rig->CurrentAnimationState(), AnimationState::Default);
    RunSeconds(0.2);
    EXPECT_EQ(rig->CurrentAnimationState(), AnimationState::Inactive);
    // The random reaction returns to Default with the timer at 0.
    RunSeconds(3.0);
    EXPECT_EQ(rig->CurrentAnimationState(), AnimationState::Default);
    EXPECT_LT(rig->InactiveTime(), 3.0f);
}

TEST_F(DressupRigTest, TapsPickTheReactionByBodyPartAndTakeOffWhatIsWorn) {
    SceneEar ear;
    CharacterBehavior* rig = MakeRig(CharacterType::Pipkin);
    RunSeconds(0.12);
    Drop(rig, CostumeType::Pumpkin, CostumePartType::Hat);
    Drop(rig, CostumeType::Skeleton, CostumePartType::Jumpsuit);
    // The drops above may have sent Pipkin's own clothes back. Without this, the size and index
    // checks after the tap would count those too.
    ear.removed.clear();
    // A tap on the hat: no animation, the hat comes off from the top marker.
    const AnimationState before = rig->CurrentAnimationState();
    Tap(CostumePartType::Hat);
    EXPECT_EQ(rig->CurrentAnimationState(), before);
    EXPECT_FALSE(Worn(*Slot(rig, CostumePartType::Hat)));
    ASSERT_EQ(ear.removed.size(), 1u);
    EXPECT_EQ(ear.removed[0], std::make_pair(CostumeType::Pumpkin, CostumePartType::Hat));
    // Only the height is compared, within a small tolerance; the x position is left open.
    EXPECT_NEAR(ear.removedFrom[0].y, rig->transform().Find("RemovingPlaceTop")->Position().y, 1e-4);
    // A tap on the chest with the shirt slot empty takes the jumpsuit off; undergarments come back.
    Tap(CostumePartType::Shirt);
    EXPECT_EQ(rig->CurrentAnimationState(), AnimationState::UpperBodyTap);
    EXPECT_FALSE(Worn(*Slot(rig, CostumePartType::Jumpsuit)));
    EXPECT_EQ(ear.removed.back(), std::make_pair(CostumeType::Skeleton, CostumePartType::Jumpsuit));
    EXPECT_TRUE(Worn(*Slot(rig, CostumePartType::InnerTshirt)));
    EXPECT_TRUE(Worn(*Slot(rig, CostumePartType::InnerShort)));
    // The feet: the lower-body reaction; Pipkin's own shoes cannot come off.
    const size_t reported = ear.removed.size();
    // The number of reports is noted just before, so an unchanged size afterwards shows that a
    // part which cannot come off is not announced either.
    Tap(CostumePartType::Shoes);
    EXPECT_EQ(rig->CurrentAnimationState(), AnimationState::LowerBodyTap);
    EXPECT_TRUE(Worn(*Slot(rig, CostumePartType::Shoes)));
    EXPECT_EQ(ear.removed.size(), reported);
}

// Companions come and go with their part, and never take another costume's part with them.
TEST_F(DressupRigTest, CompanionsComeAndGoWithTheirPartOnly) {
    SceneEar ear;
    CharacterBehavior* rig = MakeRig(CharacterType::Pipkin);
    RunSeconds(0.12);
    Drop(rig, CostumeType::Cat, CostumePartType::Hoodie); // brings the cat trousers (no hanger of their own)
    EXPECT_EQ(Slot(rig, CostumePartType::Pant)->MainCostumeType, CostumeType::Cat);
    Tap(CostumePartType::Hoodie);
    EXPECT_FALSE(Worn(*Slot(rig, CostumePartType::Hoodie)));
    EXPECT_FALSE(Worn(*Slot(rig, CostumePartType::Pant)));
    EXPECT_TRUE(Worn(*Slot(rig, CostumePartType::InnerShort)));

    Drop(rig, CostumeType::Pumpkin, CostumePartType::Pant);
    // Emptied so that the pumpkin trousers found below can only have been reported by the second
    // hoodie drop.
    ear.removed.clear();
    // The cat hoodie's trousers take the pumpkin trousers' place: those go back to their hanger.
    Drop(rig, CostumeType::Cat, CostumePartType::Hoodie);
    EXPECT_EQ(Slot(rig, CostumePartType::Pant)->MainCostumeType, CostumeType::Cat);
    EXPECT_NE(
        std::find(ear.removed.begin(), ear.removed.end(), std::make_pair(CostumeType::Pumpkin, CostumePartType::Pant)),
        ear.removed.end());
    // Pumpkin trousers over the cat's: taking the hoodie off later leaves them on.
    Drop(rig, CostumeType::Pumpkin, CostumePartType::Pant);
    // The cat hoodie brought trousers, but their slot now holds the pumpkin pair. Removal has to
    // compare the costume as well as the part type, or the pumpkin trousers would go with the
    // hoodie.
    Tap(CostumePartType::Hoodie);
    EXPECT_EQ(Slot(rig, CostumePartType::Pant)->MainCostumeType, CostumeType::Pumpkin);
    EXPECT_TRUE(Worn(*Slot(rig, CostumePartType::Pant)));
}

// Tobble wears the pirate shirt and vampire trousers when the list is cleared. The zombie shirt
// may then report one entry only, pirate shirt, and must leave the trousers alone, even though
// they belong to a different costume from both shirts.
TEST_F(DressupRigTest, AShirtReplacingAShirtReportsOnlyThatShirt) {
    SceneEar ear;
    CharacterBehavior* rig = MakeRig(CharacterType::Tobble);
    Drop(rig, CostumeType::Pirate, CostumePartType::Shirt);
    Drop(rig, CostumeType::Vampire, CostumePartType::Pant);
    ear.removed.clear();
    Drop(rig, CostumeType::Zombie, CostumePartType::Shirt);
    ASSERT_EQ(ear.removed.size(), 1u);
    EXPECT_EQ(ear.removed[0], std::make_pair(CostumeType::Pirate, CostumePartType::Shirt));
    EXPECT_EQ(Slot(rig, CostumePartType::Pant)->MainCostumeType, CostumeType::Vampire);
}

TEST_F(DressupRigTest, AnUnknownPartChangesNothingAndTheItemIsNotWorn) {
    CharacterBehavior* rig = MakeRig(CharacterType::Frog);
    Engine::LogCapture log;
    // Built by hand instead of through Drop, because the worn count has to be read after the rig
    // has refused it.
    FakeItem item(CostumeType::ElectroBaby, CostumePartType::Jumpsuit); // not in the frog's wardrobe
    const auto before = Slot(rig, CostumePartType::Jumpsuit)->SkinToWearType;
    rig->OnDressupItemEnter(item);
    EXPECT_EQ(item.worn, 0);
    EXPECT_EQ(Slot(rig, CostumePartType::Jumpsuit)->SkinToWearType, before);
    EXPECT_TRUE(log.Contains("GetCostumeByType "));
}

TEST_F(DressupRigTest, ACostumeSkinTheRigLacksIsNamedOnceAndTheRestStillShows) {
    CharacterBehavior* rig = MakeRig(CharacterType::Pipkin);
    Engine::LogCapture log;
    // Written through the pointer into the rig's working costume. Neither drop below touches the
    // hat slot, so both rebuilds meet the missing skin, yet it may be logged only once.
    Slot(rig, CostumePartType::Hat)->SkinToWearType = "NoSuchHatSkin";
    Drop(rig, CostumeType::Pumpkin, CostumePartType::Shirt);
    Drop(rig, CostumeType::Pumpkin, CostumePartType::Shoes);
    int lines = 0;
    // Adds 1 for each log line that contains the name, so it counts lines and not occurrences
    // within a line.
    for (const auto& line : log.Lines()) lines += line.text.find("NoSuchHatSkin") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(rig->Look().RuntimeAtlas());
}

TEST_F(DressupRigTest, RebuildsKeepOneAtlasAndOneMaterialAlive) {
    CharacterBehavior* rig = MakeRig(CharacterType::Kitten);
    const size_t textures = Engine::Texture::LiveCount();
    const int materials = Engine::Skeleton::Material::LiveCount();
    // Even rounds drop the pumpkin hat and odd rounds the witch hat, so each drop really changes
    // the look. The counts were taken after Setup and include the first atlas and material; a
    // rebuild that kept its predecessor alive would raise them by up to 20.
    for (int i = 0; i < 20; ++i) Drop(rig, i % 2 ? CostumeType::Witch : CostumeType::Pumpkin, CostumePartType::Hat);
    EXPECT_EQ(Engine::Texture::LiveCount(), textures);
    EXPECT_EQ(Engine::Skeleton::Material::LiveCount(), materials);
}

TEST_F(DressupRigTest, TheBackPathSavesTheWorkingCostumeAndTheRigLeavesTheListWhenDisabled) {
    CharacterBehavior* rig = MakeRig(CharacterType::Pipkin);
    Drop(rig, CostumeType::Pumpkin, CostumePartType::Hat);
    // A copy of the catalogue's list, taken while the rig already wears the hat. Its absence here
    // shows that the rig works on a list of its own until the back path saves it.
    const CostumeDataList before = *m_Cast.characters->GetCurrentCoustumeData(CharacterType::Pipkin);
    EXPECT_FALSE(std::any_of(before.begin(), before.end(), [](const CostumeDataPtr& e) {
        return e->SubCostumeType == CostumePartType::Hat && Worn(*e);
    })) << "the catalogue saw the hat before the save";
    // Exactly one handler must be registered, this rig's. With none, Invoke would save nothing;
    // with more, something else would be answering too.
    ASSERT_EQ(Dressup::DressupBackPath::OnBackButtonPressed.Count(), 1u);
    Dressup::DressupBackPath::OnBackButtonPressed.Invoke();
    const auto saved = *m_Cast.characters->GetCurrentCoustumeData(CharacterType::Pipkin);
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [](const CostumeDataPtr& e) {
        return e->SubCostumeType == CostumePartType::Hat && e->MainCostumeType == CostumeType::Pumpkin && Worn(*e);
    }));
    rig->gameObject().SetActive(false);
    // The handler has to be gone once the object is inactive, or a later back press would still
    // call this rig.
    EXPECT_TRUE(Dressup::DressupBackPath::OnBackButtonPressed.Empty());
}

// The celebration of a drop: smoke at once, then after the smoke the sparkles and bats or ghosts (a superhero:
// hero sparkles and the flash) with the drop animation; during the tutorial the same without the animation.
TEST_F(DressupRigTest, ADropIsCelebratedAfterTheSmoke) {
    for (bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone ? "after the tutorial" : "during the tutorial");
        ResetEngineState();
        Utilities::GameDataContainer::SetIsDressUpTutorialCompleted(tutorialDone);
        const Engine::Prefab* prefab = m_Cast.characters->GetCharacter(CharacterType::Pipkin);
        // MakeRig is not used here because it runs Setup at once, which leaves no moment to hand
        // over the particle effects beforehand.
        auto* rig = Engine::Instantiate(*prefab)->GetComponent<CharacterBehavior>();
        std::map<ParticleEffectType, Engine::Anim::ParticleSystem*> systems;
        std::vector<ParticleEffectsData> effects;
        for (ParticleEffectType kind :
             {ParticleEffectType::Smoke, ParticleEffectType::Shine1, ParticleEffectType::Shine2,
              ParticleEffectType::Bats, ParticleEffectType::Ghost, ParticleEffectType::Flash}) {
            auto* system = Engine::GameObject::Create(std::string(ToString(kind)), &rig->gameObject())
                               ->AddComponent<Engine::Anim::ParticleSystem>();
            // Half a second for each system, so the 0.55 s waits below end just after the smoke
            // has run out and the second stage has begun.
            system->Settings().duration = 0.5f;
            systems[kind] = system;
            effects.push_back({kind, system});
        }
        rig->SetParticleEffects(effects);
        rig->SetCatalogues(m_Cast.characters, m_Cast.paint, &m_Cast.AnimationDataOf(CharacterType::Pipkin));
        rig->Setup(CharacterType::Pipkin);
        RunSeconds(0.12);
        Drop(rig, CostumeType::Pumpkin, CostumePartType::Hat);
        EXPECT_TRUE(systems[ParticleEffectType::Smoke]->IsPlaying());
        EXPECT_FALSE(systems[ParticleEffectType::Shine1]->IsPlaying());
        RunSeconds(0.55);
        EXPECT_TRUE(systems[ParticleEffectType::Shine1]->IsPlaying());
        // Comparing the two for inequality demands exactly one of them, without fixing which.
        EXPECT_NE(systems[ParticleEffectType::Bats]->IsPlaying(), systems[ParticleEffectType::Ghost]->IsPlaying());
        EXPECT_FALSE(systems[ParticleEffectType::Flash]->IsPlaying());
        EXPECT_EQ(rig->CurrentAnimationState(),
                  tutorialDone ? AnimationState::DropAnyCostume : AnimationState::Default);
        Drop(rig, CostumeType::SuperMan, CostumePartType::Jumpsuit);
        // The new drop must stop the earlier sparkles from emitting right away, before its own
        // smoke has finished.
        EXPECT_FALSE(systems[ParticleEffectType::Shine1]->IsEmitting());
        RunSeconds(0.55);
        EXPECT_TRUE(systems[ParticleEffectType::Shine2]->IsPlaying());
        EXPECT_TRUE(systems[ParticleEffectType::Flash]->IsPlaying());
        EXPECT_EQ(rig->CurrentAnimationState(),
                  tutorialDone ? AnimationState::DropSuperHeroCostume : AnimationState::Default);
    }
}

// Animation events name voice-overs; a clip named Tap brings the kick sound each time it starts.
TEST_F(DressupRigTest, AnimationEventsSpeakAndTheTapClipKicks) {
    struct AssetsHere {
        // Initialised before the constructor body sets the new folder, so it keeps the old path.
        // The destructor puts that back when the test body ends, also when a failed ASSERT leaves
        // it early.
        std::string previous = Engine::AssetFolder::Path();
        AssetsHere() { Engine::AssetFolder::Set((fs::path(MOONCAP_TEST_BINARY_DIR) / "src/assets").string()); }
        ~AssetsHere() { Engine::AssetFolder::Set(previous); }
    } assets; // the sound manager reads its clips from there
    Corvane::Sound::CreateSoundManager();
    // One frame lets the new sound manager start before Instance is read.
    RunFrames(1);
    auto* sound = Corvane::Sound::SoundManager::Instance;
    ASSERT_NE(sound, nullptr);
    CharacterBehavior* rig = MakeRig(CharacterType::Mabble);
    RunSeconds(0.12);
    PlayCharacterAnimation::Trigger(AnimationState::Tutorial, AnimationClipName::Tap);
    bool kicked = false;
    // The kick may play on whichever effects source the manager picks, so all are searched. Clip()
    // is tested before its name is read because a source may have none.
    for (auto* source : sound->SFXAudioSources())
        kicked |= source->IsPlaying() && source->Clip() && source->Clip()->Name() == "BabyKickSFX";
    EXPECT_TRUE(kicked);
    RunSeconds(0.1); // the clip's event at 0.05 s
    ASSERT_TRUE(sound->VoiceOverAudioSource()->Clip());
    EXPECT_EQ(sound->VoiceOverAudioSource()->Clip()->Name(), "HeHeThatTickles");
    EXPECT_TRUE(sound->VoiceOverAudioSource()->IsPlaying());
    // A by-name clip returns to Default without resetting the boredom timer.
    RunSeconds(1.0);
    EXPECT_EQ(rig->CurrentAnimationState(), AnimationState::Default);
    EXPECT_GT(rig->InactiveTime(), 0.0f);
}

TEST(DressupRigRules, SuperHeroesAreTheSevenHeroCostumes) {
    // Values 14 to 19 make six heroes and 21 the seventh; 20 lies between them and is not one.
    // Only MainCostumeType is set, so the answer has to come from that field alone.
    for (int value = 0; value <= 28; ++value) {
        CostumeData c;
        c.MainCostumeType = static_cast<CostumeType>(value);
        const bool hero = (value >= 14 && value <= 19) || value == 21;
        EXPECT_EQ(CharacterBehavior::IsSuperHero(c), hero) << value;
    }
}

} // namespace
} // namespace Mooncap::Character
