#pragma once
#include <string>

#include "character/CharacterType.h"
#include "character/CostumeData.h"
#include "engine/core/Prefab.h"

namespace Mooncap::Character {

// The dress-up side of one character: its rig template, skins and costumes.
class CharacterDressupData {
public:
    Character::CharacterType CharacterType = Character::CharacterType::None;
    Engine::Prefab CharacterTemplate;
    float CharacterScale = 1;
    std::string CharacterHeadSkin;
    std::string CharacterBodySkin;
    CostumeDataList InnerCostumesData;   // one per inner part type
    CostumeDataList AllCostumesData;     // every wearable part of every costume of this character
    CostumeDataList DefaultCostumeData;  // the character's own outfit
    CostumeDataList CurrentCostumeDatas; // one per part type, in a fixed slot order

    Character::CharacterType GetCharacterType() const { return CharacterType; }
    const Engine::Prefab& GetCharacter() const { return CharacterTemplate; }
    float GetCharacterScale() const { return CharacterScale; }
    const std::string& GetCharacterHeadSkin() const { return CharacterHeadSkin; }
    const std::string& GetCharacterBodySkin() const { return CharacterBodySkin; }

    // The one entry of AllCostumesData with that costume and part, or nullptr after the log line
    // "GetCostumeByType <failure>". The catalogue's own record: callers hand out copies of it.
    const CostumeData* GetCostumeByType(CostumeType costumeType, CostumePartType costumePartType) const;
    // The one entry of InnerCostumesData with that part, or nullptr after "GetInnerCostumeByType <failure>".
    const CostumeData* GetInnerCostumeByType(CostumePartType costumePartType) const;
};

} // namespace Mooncap::Character
