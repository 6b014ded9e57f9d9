#pragma once
#include <vector>

#include "character/CostumeData.h"
#include "character/CostumePartType.h"
#include "character/CostumeRemovingPlaceType.h"
#include "character/CostumeType.h"

namespace Mooncap::Character {

class CharacterDressupData;

// A costume item that leaves the body for its hanger, and the rig's marker it flies back from.
struct HangerReturn {
    CostumeType costume = CostumeType::None;
    CostumePartType part = CostumePartType::None;
    CostumeRemovingPlaceType from = CostumeRemovingPlaceType::None;
    bool operator==(const HangerReturn&) const = default;
};

// What one move of the child does to the costume. When `changed` is false nothing happens at all: the
// item stays where it was released, or the tap takes nothing off.
struct WearingOutcome {
    bool changed = false;
    // The whole costume after the move, one entry per part type in the order of the one given (fresh copies:
    // the given list is never changed).
    CostumeDataList costume;
    // Every worn part with a hanger of its own that left the body, each once, in the order it left.
    std::vector<HangerReturn> backToHangers;
};

// The wearing rules in one place, on plain data: a costume and a character's wardrobe from the catalogue
// in, the costume after the move and the items that go back to their hangers out. They keep two things
// true after every move: every part with a hanger is either worn or on its hanger, never both and never
// neither; and no worn part is worn together with a part type it excludes (either way round).
//
// - Putting a part on empties its own slot and every slot it excludes, or whose worn part excludes it; its
//   companions (same costume, the part types it brings) are put on by the same rule.
// - A part that leaves the body, displaced or taken off, takes the companions it brought with it (only while
//   they are still that costume's parts: a part worn over a companion since then stays).
// - Undergarments cover exactly the uncovered body: inner shirt, shorts and hood where no jumpsuit is worn
//   and that slot is empty, inner shoes where no shoes are worn.
// - The character's own clothes and a slot with nothing worn cannot be taken off.
namespace CostumeWearingRules {

// `dropped` is the catalogue's entry of the item released over the character.
WearingOutcome PutOn(const CostumeDataList& current, const CharacterDressupData& wardrobe, const CostumeData& dropped);
// A tap on a body part: the part worn there comes off; a tap on the chest or legs of a child in a jumpsuit
// with that slot empty takes the jumpsuit off.
WearingOutcome TakeOff(const CostumeDataList& current, const CharacterDressupData& wardrobe, CostumePartType tapped);

// An entry is worn when its skin is not "default" (an empty name counts as worn).
bool IsWorn(const CostumeData& entry);
bool IsInnerGarment(CostumePartType type);

} // namespace CostumeWearingRules

} // namespace Mooncap::Character
