#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/CharacterDressupData.h"
#include "character/CharacterFacePaintData.h"
#include "character/CharacterSelectionData.h"

namespace Mooncap::Character {

// The face-paint list of the catalogue.
struct CharacterPaintData {
    std::optional<std::vector<CharacterFacePaintData>> m_CharacterFacePaints;
    std::optional<std::vector<CharacterFacePaintData>>& CharacterFacePaints() { return m_CharacterFacePaints; }
};

// The character catalogue: one dress-up record and one face-paint record per character, and the selection
// list. Shared by every scene of a run; it hands out copies of costume records and changes only the current
// costumes, painted faces and masks. A lookup finds exactly one record for the character, otherwise it
// logs one info line (its label, then the failure) and answers its empty value.
class CharacterData {
public:
    // A missing list (nullopt) is answered like a list without the character.
    std::optional<std::vector<CharacterDressupData>> DressupDatas;
    CharacterPaintData m_CharacterPaintData;
    std::optional<std::vector<CharacterSelectionData>> m_CharacterSelectionData;

    // Dress-up side.
    const Engine::Prefab* GetCharacter(CharacterType type) const; // none: nullptr
    float GetCharacterScale(CharacterType type) const;            // none: 0
    std::optional<std::string> GetHeadSkin(CharacterType type) const;
    std::optional<std::string> GetBodySkin(CharacterType type) const;
    std::optional<CostumeDataList> GetDefaultCostumeData(CharacterType type) const;
    CostumeDataPtr GetCostumeData(CharacterType type, CostumeType costumeType, CostumePartType costumePartType) const;
    CostumeDataPtr GetInnerCostumeData(CharacterType type, CostumePartType costumePartType) const;
    std::optional<CostumeDataList> GetCurrentCoustumeData(CharacterType type) const;
    // The catalogue's own dress-up record of the character (what the wearing rules read), or nullptr.
    const CharacterDressupData* GetDressupData(CharacterType type) const {
        return FindDressup(type, "GetDressupData ");
    }
    // Slot i becomes costumeDatas[i] itself where both have the same part type; other slots stay.
    void SetCurrentCoustumeData(CharacterType type, const CostumeDataList& costumeDatas);
    // Three entries per slot, then one save of the store to disk.
    void SaveCurrentCostumeData(CharacterType type);

    // Face-paint side.
    const Engine::Prefab* GetCharacterHeadObject(CharacterType type) const;
    std::string GetCharacterFaceSlot(CharacterType type) const;
    std::string GetCharacterFaceSlotKey(CharacterType type) const;
    std::string GetCharacterFaceMaskSlot(CharacterType type) const;
    std::string GetCharacterFaceMaskSlotKey(CharacterType type) const;
    std::shared_ptr<Engine::Sprite> GetPaintedHeadSprite(CharacterType type);
    void SetPaintedHeadSprite(CharacterType type, std::shared_ptr<Engine::Sprite> sprite);
    Paint::MaskType GetFaceMask(CharacterType type); // none: -1
    void SetFaceMask(CharacterType type, Paint::MaskType maskType);
    std::string GetPaintedFaceFilePath(CharacterType type) const;

    // Start-up: every current costume from the preferences store, then every painted face and mask.
    void LoadAllCostumeData();
    void LoadAllPaintedData();

    // The selection list (nullptr when there is none) and its length (0 then).
    const std::vector<CharacterSelectionData>* GetCharacterSelectionDatas() const;
    int TotalCharacter() const;
    const std::vector<CharacterFacePaintData>* GetCharacterFaces() const;

private:
    const CharacterDressupData* FindDressup(CharacterType type, const char* label, bool messageOnly = false) const;
    CharacterDressupData* FindDressup(CharacterType type, const char* label, bool messageOnly = false);
    const CharacterFacePaintData* FindFacePaint(CharacterType type, const char* label) const;
    CharacterFacePaintData* FindFacePaint(CharacterType type, const char* label);
};

} // namespace Mooncap::Character
