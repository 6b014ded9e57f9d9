// The wearing rules on the shipped wardrobes: seeded random play keeps every part in one place and every
// exclusion, and the sequences that once left a part both worn and on its hanger.
#include "character/CostumeWearingRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "character/CastCatalogues.h"
#include "character/CharacterData.h"
#include "character/CharacterDressupData.h"
#include "support/EngineFixture.h"

namespace Mooncap::Character {
namespace {

namespace fs = std::filesystem;
using CostumeWearingRules::IsWorn;
using Item = std::pair<CostumeType, CostumePartType>;

// The part types random play taps. The undergarments are left out, and None stands for a tap that
// hits no part.
constexpr CostumePartType TAPPABLE[] = {CostumePartType::Hat,   CostumePartType::Hoodie,  CostumePartType::Shirt,
                                        CostumePartType::Pant,  CostumePartType::Shoes,   CostumePartType::Jumpsuit,
                                        CostumePartType::Dress, CostumePartType::EyeMask, CostumePartType::None};

// The costume and the hangers as the child sees them.
struct Room {
    // Only referred to, so the wardrobe must outlive the room.
    const CharacterDressupData& wardrobe;
    CostumeDataList costume;
    // Parts are known by costume and part type together, as the same part type occurs in several
    // costumes.
    std::set<Item> onHangers;

    // The costume entries are copied, so play cannot alter the wardrobe's own. The costume must be
    // filled before the hangers, because Wears reads it to leave out what is already worn.
    explicit Room(const CharacterDressupData& w) : wardrobe(w) {
        for (const CostumeDataPtr& e : w.CurrentCostumeDatas) costume.push_back(CopyOf(*e));
        for (const CostumeDataPtr& part : w.AllCostumesData)
            if (part->IsOnHanger && !Wears(part->MainCostumeType, part->SubCostumeType))
                onHangers.insert({part->MainCostumeType, part->SubCostumeType});
    }
    // Null when the costume has no slot of that type. The pointer belongs to the current costume
    // and should not be kept across Take, which replaces the list.
    const CostumeData* Slot(CostumePartType type) const {
        for (const CostumeDataPtr& e : costume)
            if (e->SubCostumeType == type) return e.get();
        return nullptr;
    }
    // A slot can exist with nothing worn in it, so a matching costume name is not enough and
    // IsWorn has to agree.
    bool Wears(CostumeType main, CostumePartType part) const {
        const CostumeData* slot = Slot(part);
        return slot && slot->MainCostumeType == main && IsWorn(*slot);
    }
    // What the scene does with an outcome: worn item off its hanger, returned items back on theirs.
    WearingOutcome Drop(CostumeType main, CostumePartType part) {
        // A function that returns a value cannot use ASSERT, so the failure is recorded here and
        // the next line leaves with an unchanged outcome.
        const CostumeData* dropped = wardrobe.GetCostumeByType(main, part);
        EXPECT_TRUE(dropped);
        if (!dropped) return {};
        WearingOutcome outcome = CostumeWearingRules::PutOn(costume, wardrobe, *dropped);
        // The dropped part leaves its hanger before Take hangs the others back, so the duplicate
        // check there sees the hangers as they are after the drop.
        if (outcome.changed) onHangers.erase({main, part});
        Take(outcome);
        return outcome;
    }
    // A tap names only the part type; the rules find out which costume's part sits there.
    WearingOutcome Tap(CostumePartType part) {
        WearingOutcome outcome = CostumeWearingRules::TakeOff(costume, wardrobe, part);
        Take(outcome);
        return outcome;
    }
    void Take(const WearingOutcome& outcome) {
        // An outcome without a change is dropped whole: neither its costume nor its returns are
        // used.
        if (!outcome.changed) return;
        // insert reports false when the part already hangs there. This catches a part returned
        // twice, which a set alone would swallow.
        for (const HangerReturn& back : outcome.backToHangers)
            EXPECT_TRUE(onHangers.insert({back.costume, back.part}).second)
                << ToString(back.costume) << " " << ToString(back.part) << " sent to a hanger it already hangs on";
        costume = outcome.costume;
    }
    // Every part with a hanger in exactly one place, no worn part with a type it excludes, undergarments
    // exactly on the uncovered body. Empty when all holds.
    std::string Broken() const {
        // Checks three rules in turn and describes the first breach it meets.
        for (const CostumeDataPtr& part : wardrobe.AllCostumesData) {
            // Parts without a hanger have no second place to be, so the one-place rule does not
            // apply to them.
            if (!part->IsOnHanger) continue;
            const bool worn = Wears(part->MainCostumeType, part->SubCostumeType);
            const bool hanging = onHangers.count({part->MainCostumeType, part->SubCostumeType}) > 0;
            // Equal means both or neither. Trousers worn and also in onHangers give true == true,
            // reported as being in two places; false == false is a part that got lost.
            if (worn == hanging)
                return std::string(ToString(part->MainCostumeType)) + " " +
                       std::string(ToString(part->SubCostumeType)) +
                       (worn ? " worn and on its hanger" : " neither worn nor on its hanger");
        }
        for (const CostumeDataPtr& e : costume) {
            if (!IsWorn(*e)) continue;
            // A part may list its own type, which would otherwise make it exclude itself. Types
            // without a slot in this costume are passed over.
            for (CostumePartType excluded : e->RemoveSubCostumeParts)
                if (excluded != e->SubCostumeType && Slot(excluded) && IsWorn(*Slot(excluded)))
                    return std::string(ToString(e->MainCostumeType)) + " " + std::string(ToString(e->SubCostumeType)) +
                           " worn with " + std::string(ToString(Slot(excluded)->MainCostumeType)) + " " +
                           std::string(ToString(excluded));
        }
        // A costume may lack a jumpsuit slot, so that one is tested for null. The four covers and
        // their undergarments below are used unchecked, so the costume must have slots for all
        // eight.
        const bool jumpsuit = Slot(CostumePartType::Jumpsuit) && IsWorn(*Slot(CostumePartType::Jumpsuit));
        const std::pair<CostumePartType, CostumePartType> covers[] = {
            {CostumePartType::Hoodie, CostumePartType::InnerHoodie},
            {CostumePartType::Pant, CostumePartType::InnerShort},
            {CostumePartType::Shirt, CostumePartType::InnerTshirt},
            {CostumePartType::Shoes, CostumePartType::InnerShoes}};
        for (auto [cover, inner] : covers) {
            // A jumpsuit covers the body but not the feet. With a jumpsuit and no shoes, the Pant
            // row is suppressed, so InnerShort must be off, while the Shoes row is bare, so
            // InnerShoes must be on.
            const bool suppressed = jumpsuit && cover != CostumePartType::Shoes;
            const bool bare = !IsWorn(*Slot(cover)) && !suppressed;
            // Checked both ways: an undergarment missing from the bare body is as wrong as one
            // left on under a cover.
            if (IsWorn(*Slot(inner)) != bare)
                return std::string(ToString(inner)) + (bare ? " missing on the bare body" : " under a cover");
        }
        return {};
    }
};

class CostumeWearingRulesTest : public EngineFixture {
protected:
    void SetUp() override {
        // This override hides the base version, so the engine set-up has to be called by hand, and
        // before the catalogues are loaded.
        EngineFixture::SetUp();
        const fs::path built = fs::path(MOONCAP_TEST_BINARY_DIR) / "src/assets";
        ASSERT_TRUE(fs::is_directory(built / "rigs/characters"))
            << "no built cast in " << built << " (the build makes them)";
        m_Cast = LoadCastCatalogues(built.string());
    }
    // The reference points into m_Cast and holds for the length of the test. Ask only for a
    // character that has a record, as the pointer is used even after the check has failed.
    const CharacterDressupData& Wardrobe(CharacterType type) {
        const CharacterDressupData* record = m_Cast.characters->GetDressupData(type);
        EXPECT_NE(record, nullptr);
        return *record;
    }
    CastCatalogues m_Cast;
};

TEST_F(CostumeWearingRulesTest, RandomDropsAndTapsKeepEveryPartInOnePlaceAndEveryExclusion) {
    ASSERT_TRUE(m_Cast.characters->DressupDatas);
    for (const CharacterDressupData& wardrobe : *m_Cast.characters->DressupDatas) {
        Room room(wardrobe);
        // The rules must hold before the first move, or a later failure could not be blamed on the
        // move it names.
        ASSERT_EQ(room.Broken(), "") << ToString(wardrobe.CharacterType) << " at the start";
        // A fixed seed for each character, so a failure repeats with the same move number. The
        // numbers are reduced with % rather than a standard distribution, whose results differ
        // between libraries.
        std::mt19937 random(20271031u + static_cast<unsigned>(wardrobe.CharacterType));
        int drops = 0, takenOff = 0;
        for (int move = 0; move < 4000; ++move) {
            std::string what;
            // About two moves in three are drops. When every hanger is empty the move becomes a
            // tap instead.
            if (random() % 3 != 0 && !room.onHangers.empty()) {
                // The set is ordered, so the same random number picks the same part on every run.
                auto it = room.onHangers.begin();
                std::advance(it, static_cast<long>(random() % room.onHangers.size()));
                // A copy, because Drop erases this entry from the set and would leave the iterator
                // dangling.
                const Item item = *it;
                what = "drop " + std::string(ToString(item.first)) + " " + std::string(ToString(item.second));
                // Whatever hangs can be put on: a drop from a hanger that changes nothing is a
                // failure.
                EXPECT_TRUE(room.Drop(item.first, item.second).changed) << what;
                ++drops;
            } else {
                const CostumePartType part = TAPPABLE[random() % std::size(TAPPABLE)];
                what = "tap " + std::string(ToString(part));
                // The flag counts as 0 or 1, so only taps that took something off are added.
                takenOff += room.Tap(part).changed;
            }
            const std::string broken = room.Broken();
            // Stops at the first broken state, since the moves after it would only repeat or blur
            // the fault.
            ASSERT_EQ(broken, "") << ToString(wardrobe.CharacterType) << " move " << move << ": " << what;
        }
        // Guards against a run that passes because hardly anything happened. With hangers never
        // empty, 4000 moves give about 2667 drops, so 1000 leaves ample room.
        EXPECT_GT(drops, 1000);
        EXPECT_GT(takenOff, 300) << ToString(wardrobe.CharacterType);
    }
}

// The sequences found in play, each ending with the part that must be back on its hanger (or none), what
// stays worn, and what is no longer worn.
TEST_F(CostumeWearingRulesTest, TheSequencesThatLeftAPartWornAndOnItsHanger) {
    // One move of play: a drop uses both the costume and the part, a tap only the part.
    struct Step {
        bool drop;
        CostumeType costume;
        CostumePartType part;
    };
    auto drop = [](CostumeType c, CostumePartType p) { return Step{true, c, p}; };
    auto tap = [](CostumePartType p) { return Step{false, CostumeType::None, p}; };
    // `wornAfter` and `offAfter` are checked once, after the last step. They need not name every
    // part; that the parts taken off really hang again is left to Broken.
    struct Case {
        const char* name;
        CharacterType character;
        std::vector<Step> steps;
        std::vector<Item> wornAfter;
        std::vector<Item> offAfter;
    };
    using C = CostumeType;
    using P = CostumePartType;
    // A drop can move more than the part it names. In the last case only two hoodies are dropped,
    // yet the cat trousers must end up worn, and the unicorn shoes must be off with their hoodie.
    const Case cases[] = {
        {"cat hoodie, pumpkin trousers, tap the hoodie: the trousers stay on, not on their hanger",
         CharacterType::Mabble,
         {drop(C::Cat, P::Hoodie), drop(C::Pumpkin, P::Pant), tap(P::Hoodie)},
         {{C::Pumpkin, P::Pant}},
         {{C::Cat, P::Hoodie}}},
        {"electro jumpsuit, cat hoodie: the cat trousers send the jumpsuit home; tap the legs",
         CharacterType::Pipkin,
         {drop(C::ElectroBaby, P::Jumpsuit), drop(C::Cat, P::Hoodie), tap(P::Pant)},
         {{C::Cat, P::Hoodie}},
         {{C::ElectroBaby, P::Jumpsuit}, {C::ElectroBaby, P::EyeMask}, {C::Cat, P::Pant}}},
        {"cat hoodie, wonder jumpsuit: the tiara sends the hood home; tap the tiara",
         CharacterType::Pipkin,
         {drop(C::Cat, P::Hoodie), drop(C::WonderBaby, P::Jumpsuit), tap(P::Hat)},
         {{C::WonderBaby, P::Jumpsuit}},
         {{C::Cat, P::Hoodie}, {C::Cat, P::Pant}, {C::WonderBaby, P::Hat}}},
        {"mummy jumpsuit, cat hoodie, tap the legs",
         CharacterType::Monkey,
         {drop(C::Mummy, P::Jumpsuit), drop(C::Cat, P::Hoodie), tap(P::Pant)},
         {{C::Cat, P::Hoodie}},
         {{C::Mummy, P::Jumpsuit}, {C::Cat, P::Pant}}},
        {"unicorn hoodie replaced by the cat hoodie takes the unicorn shoes along",
         CharacterType::Pipkin,
         {drop(C::Unicorn, P::Hoodie), drop(C::Cat, P::Hoodie)},
         {{C::Cat, P::Hoodie}, {C::Cat, P::Pant}},
         {{C::Unicorn, P::Hoodie}, {C::Unicorn, P::Shoes}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room room(Wardrobe(c.character));
        for (const Step& s : c.steps) {
            const WearingOutcome outcome = s.drop ? room.Drop(s.costume, s.part) : room.Tap(s.part);
            // Every step has to take effect, and the rules must hold between the steps too, not
            // only at the end.
            EXPECT_TRUE(outcome.changed);
            EXPECT_EQ(room.Broken(), "");
        }
        for (const Item& item : c.wornAfter) EXPECT_TRUE(room.Wears(item.first, item.second)) << ToString(item.first);
        for (const Item& item : c.offAfter) EXPECT_FALSE(room.Wears(item.first, item.second)) << ToString(item.first);
    }
}

// A costume part over the character's own clothes comes off with a tap and goes back to its hanger; the own
// clothes under it do not come off.
TEST_F(CostumeWearingRulesTest, ATapTakesOffACostumePartOverTheCharactersOwnClothes) {
    for (const CharacterDressupData& wardrobe : *m_Cast.characters->DressupDatas) {
        for (const CostumeDataPtr& own : wardrobe.DefaultCostumeData) {
            // Any hanger part of the same type will do, so the first one is taken.
            const auto over = std::find_if(wardrobe.AllCostumesData.begin(), wardrobe.AllCostumesData.end(),
                                           [&](const CostumeDataPtr& part) {
                                               return part->IsOnHanger && part->SubCostumeType == own->SubCostumeType;
                                           });
            // This wardrobe has nothing to wear over that garment, so there is nothing to try.
            if (over == wardrobe.AllCostumesData.end()) continue;
            SCOPED_TRACE(std::string(ToString(wardrobe.CharacterType)) + " " +
                         std::string(ToString(own->SubCostumeType)));
            // A new room for each garment, so that no earlier drop is still worn.
            Room room(wardrobe);
            ASSERT_TRUE(room.Wears(own->MainCostumeType, own->SubCostumeType));
            // The slot is occupied and still does not change: a tap never strips the own clothes.
            EXPECT_FALSE(room.Tap(own->SubCostumeType).changed) << "the own clothes came off";

            room.Drop((*over)->MainCostumeType, (*over)->SubCostumeType);
            // The same tap as before now succeeds, because a costume part lies over the own
            // clothes.
            const WearingOutcome off = room.Tap(own->SubCostumeType);
            ASSERT_TRUE(off.changed);
            EXPECT_FALSE(room.Wears((*over)->MainCostumeType, (*over)->SubCostumeType));
            // One return only: the part that was dropped, together with its removing place from
            // the catalogue. The own clothes are not sent to a hanger.
            ASSERT_EQ(off.backToHangers.size(), 1u);
            EXPECT_EQ(off.backToHangers[0],
                      (HangerReturn{(*over)->MainCostumeType, (*over)->SubCostumeType, (*over)->RemovingPlaceType}));
            EXPECT_EQ(room.Broken(), "");
        }
    }
}

TEST_F(CostumeWearingRulesTest, NothingHappensWhereNothingCanComeOffOrGoOn) {
    const CharacterDressupData& pipkin = Wardrobe(CharacterType::Pipkin);
    Room room(pipkin);
    // None matches no part, and Pipkin starts with no hat or dress that could come off.
    for (CostumePartType part : {CostumePartType::None, CostumePartType::Hat, CostumePartType::Dress})
        EXPECT_FALSE(room.Tap(part).changed) << ToString(part);
    // A part type the costume has no slot for.
    CostumeData stray = *pipkin.GetCostumeByType(CostumeType::Pumpkin, CostumePartType::Hat);
    // A copy of a real part under another type, so the missing slot is the one thing that stands
    // against it.
    stray.SubCostumeType = CostumePartType::InnerHoodie;
    CostumeDataList withoutSlot;
    // Copies pointers into a new list, so the room's costume keeps its InnerHoodie slot for the
    // checks below.
    for (const CostumeDataPtr& e : room.costume)
        if (e->SubCostumeType != CostumePartType::InnerHoodie) withoutSlot.push_back(e);
    EXPECT_FALSE(CostumeWearingRules::PutOn(withoutSlot, pipkin, stray).changed);
    // The given costume is never changed.
    const std::string hatBefore = room.Slot(CostumePartType::Hat)->SkinToWearType;
    // The outcome is ignored on purpose: the new costume is in there, and the list passed in must
    // still show the old hat.
    CostumeWearingRules::PutOn(room.costume, pipkin,
                               *pipkin.GetCostumeByType(CostumeType::Pumpkin, CostumePartType::Hat));
    EXPECT_EQ(room.Slot(CostumePartType::Hat)->SkinToWearType, hatBefore);
}

} // namespace
} // namespace Mooncap::Character
