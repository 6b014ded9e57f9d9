/*
 * Finds a single costume record of one character, by costume and part in the full list or by part
 * alone in the inner list. Both searches pass on a label naming the part and the character, and a
 * failed search ends in one info line and nullptr.
 */
#include "character/CharacterDressupData.h"

#include "core/data/SingleMatch.h"
#include "engine/core/Log.h"

namespace Mooncap::Character {

namespace {
std::string PartName(CostumeType costume, CostumePartType part) {
    return std::string(ToString(costume)) + " " + std::string(ToString(part));
}
} // namespace

const CostumeData* CharacterDressupData::GetCostumeByType(CostumeType costumeType,
                                                          CostumePartType costumePartType) const {
    const auto found = Data::FindSingle(
        &AllCostumesData,
        [&](const CostumeDataPtr& c) {
            // Empty entries are passed over before their fields are read, so a null in the list
            // can never match.
            return c && c->MainCostumeType == costumeType && c->SubCostumeType == costumePartType;
        },
        PartName(costumeType, costumePartType) + " of " + std::string(ToString(CharacterType)));
    if (!found) {
        Engine::Log::Info("GetCostumeByType " + found.failure.Description());
        return nullptr;
    }
    // A plain pointer without ownership: it holds only as long as the record itself is kept alive.
    return found.record->get();
}

const CostumeData* CharacterDressupData::GetInnerCostumeByType(CostumePartType costumePartType) const {
    const auto found = Data::FindSingle(
        &InnerCostumesData, [&](const CostumeDataPtr& c) { return c && c->SubCostumeType == costumePartType; },
        "inner " + std::string(ToString(costumePartType)) + " of " + std::string(ToString(CharacterType)));
    if (!found) {
        Engine::Log::Info("GetInnerCostumeByType " + found.failure.Description());
        return nullptr;
    }
    return found.record->get();
}

} // namespace Mooncap::Character
