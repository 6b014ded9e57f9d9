#pragma once
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterType.h"
#include "character/CostumePartType.h"
#include "character/CostumeRemovingPlaceType.h"
#include "character/CostumeType.h"
#include "character/SharedList.h"

namespace Mooncap::Character {

// One costume part of the catalogue, or one slot of a character's current costume. Records are handed
// around by pointer: a slot adopted by the catalogue is the caller's very record.
class CostumeData {
public:
    static constexpr const char* SKIN_KEY = "skin";
    static constexpr const char* MAIN_COSTUME_KEY = "MainCostume";
    static constexpr const char* IS_ON_HANGER_KEY = "IsOnHanger";

    CostumeType MainCostumeType = CostumeType::None;
    CostumePartType SubCostumeType = CostumePartType::None;
    CostumeRemovingPlaceType RemovingPlaceType = CostumeRemovingPlaceType::None;
    // Skeleton skin that dresses the part; "default" marks an empty slot.
    std::string SkinToWearType;
    bool IsOnHanger = false;
    SharedList<std::string> HideSlots;
    SharedList<CostumePartType> RemoveSubCostumeParts;
    SharedList<CostumePartType> AddSubCostumeParts;

    // Takes over all eight fields of `from`; the three arrays are shared with it, not duplicated.
    void Copy(const CostumeData& from);
    // Reads this slot's three preferences-store entries for the character, each defaulting to the value
    // the slot holds now, so a character never saved keeps what the catalogue sets.
    void Load(CharacterType characterType);
    // Writes the three entries in the order "IsOnHanger", "MainCostume", "skin" (not saved to disk here).
    void Save(CharacterType characterType) const;

    // name + part + suffix, for example "PipkinHatskin".
    std::string Key(CharacterType characterType, const char* suffix) const;
};

using CostumeDataPtr = std::shared_ptr<CostumeData>;
using CostumeDataList = std::vector<CostumeDataPtr>;

// A new record filled by Copy.
CostumeDataPtr CopyOf(const CostumeData& from);

} // namespace Mooncap::Character
