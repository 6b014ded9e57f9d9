/*
 * Carries one costume slot's state between records and the preferences store. Load and Save build
 * their keys through the same Key method, from the character and the record's SubCostumeType, so
 * that field must be set before either is called; it is not stored itself.
 */
#include "character/CostumeData.h"

#include "engine/io/PreferencesStore.h"

namespace Mooncap::Character {

// Works field by field, so a field added to the class must be added here too, or CopyOf hands out
// records with its default value.
void CostumeData::Copy(const CostumeData& from) {
    MainCostumeType = from.MainCostumeType;
    SubCostumeType = from.SubCostumeType;
    RemovingPlaceType = from.RemovingPlaceType;
    SkinToWearType = from.SkinToWearType;
    IsOnHanger = from.IsOnHanger;
    HideSlots = from.HideSlots;
    RemoveSubCostumeParts = from.RemoveSubCostumeParts;
    AddSubCostumeParts = from.AddSubCostumeParts;
}

std::string CostumeData::Key(CharacterType characterType, const char* suffix) const {
    return std::string(ToString(characterType)) + std::string(ToString(SubCostumeType)) + suffix;
}

void CostumeData::Load(CharacterType characterType) {
    const Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    // The flag is stored as 1 or 0, and any nonzero number reads back as true.
    IsOnHanger = store.GetInt(Key(characterType, IS_ON_HANGER_KEY), IsOnHanger ? 1 : 0) != 0;
    // A stored number that is no costume is kept as it is; the rig decides what it shows for it.
    MainCostumeType = static_cast<CostumeType>(
        store.GetInt(Key(characterType, MAIN_COSTUME_KEY), static_cast<int32_t>(MainCostumeType)));
    SkinToWearType = store.GetString(Key(characterType, SKIN_KEY), SkinToWearType);
}

void CostumeData::Save(CharacterType characterType) const {
    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    store.SetInt(Key(characterType, IS_ON_HANGER_KEY), IsOnHanger ? 1 : 0);
    store.SetInt(Key(characterType, MAIN_COSTUME_KEY), static_cast<int32_t>(MainCostumeType));
    store.SetString(Key(characterType, SKIN_KEY), SkinToWearType);
}

CostumeDataPtr CopyOf(const CostumeData& from) {
    auto copy = std::make_shared<CostumeData>();
    copy->Copy(from);
    return copy;
}

} // namespace Mooncap::Character
