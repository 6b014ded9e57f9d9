/*
 * Answers questions about a character by finding its record in the catalogue's lists, and moves
 * costumes and face paint between those records, their callers and storage. The costume getters
 * return copies, so a caller can change its costume freely. The changes reach the catalogue
 * through SetCurrentCoustumeData, and only then can SaveCurrentCostumeData store them. The two
 * LoadAll methods work on records that already exist, so the catalogue has to be read first.
 */
#include "character/CharacterData.h"

#include "core/data/SingleMatch.h"
#include "engine/core/Log.h"
#include "engine/io/PreferencesStore.h"

namespace Mooncap::Character {

namespace {
// Shared by the const and non-const lookups, as Record is deduced with or without const. The list
// may be null, which is how callers pass an absent one. A failed lookup is logged at Info level
// and not thrown. The label is put straight before the text, which is why labels end in a space.
template <typename Record> auto FindRecord(Record* list, CharacterType type, const char* label, bool messageOnly) {
    auto found = Data::FindSingle(
        list, [&](const auto& r) { return r.CharacterType == type; }, std::string(ToString(type)));
    if (!found)
        Engine::Log::Info(std::string(label) + (messageOnly ? found.failure.message : found.failure.Description()));
    return found.record;
}

// Copies entry by entry and turns a null entry into a default CostumeData, so the result has the
// same length and order as the source and holds no nulls. SetCurrentCoustumeData relies on those
// unchanged positions.
CostumeDataList CopiesOf(const CostumeDataList& records) {
    CostumeDataList copies;
    copies.reserve(records.size());
    for (const CostumeDataPtr& record : records)
        copies.push_back(record ? CopyOf(*record) : std::make_shared<CostumeData>());
    return copies;
}
} // namespace

const CharacterDressupData* CharacterData::FindDressup(CharacterType type, const char* label, bool messageOnly) const {
    return FindRecord(DressupDatas ? &*DressupDatas : nullptr, type, label, messageOnly);
}
CharacterDressupData* CharacterData::FindDressup(CharacterType type, const char* label, bool messageOnly) {
    return FindRecord(DressupDatas ? &*DressupDatas : nullptr, type, label, messageOnly);
}
const CharacterFacePaintData* CharacterData::FindFacePaint(CharacterType type, const char* label) const {
    const auto& list = m_CharacterPaintData.m_CharacterFacePaints;
    return FindRecord(list ? &*list : nullptr, type, label, false);
}
CharacterFacePaintData* CharacterData::FindFacePaint(CharacterType type, const char* label) {
    auto& list = m_CharacterPaintData.m_CharacterFacePaints;
    return FindRecord(list ? &*list : nullptr, type, label, false);
}

// The pointer leads into the catalogue's own record, so it is valid only while the list of
// dress-up records stays unchanged.
const Engine::Prefab* CharacterData::GetCharacter(CharacterType type) const {
    const auto* record = FindDressup(type, "GetCharacter ");
    return record ? &record->CharacterTemplate : nullptr;
}

// Returns 0, not 1, when the character has no record.
float CharacterData::GetCharacterScale(CharacterType type) const {
    const auto* record = FindDressup(type, "GetCharacterScale ");
    return record ? record->CharacterScale : 0.0f;
}

// Nullopt means that the character has no record. A record whose file entry named no head skin
// gives an engaged optional with an empty text, so callers need to check for both.
std::optional<std::string> CharacterData::GetHeadSkin(CharacterType type) const {
    const auto* record = FindDressup(type, "GetHeadSkin ");
    if (!record) return std::nullopt;
    return record->CharacterHeadSkin;
}

std::optional<std::string> CharacterData::GetBodySkin(CharacterType type) const {
    const auto* record = FindDressup(type, "GetBodySkin ");
    if (!record) return std::nullopt;
    return record->CharacterBodySkin;
}

std::optional<CostumeDataList> CharacterData::GetDefaultCostumeData(CharacterType type) const {
    const auto* record = FindDressup(type, "GetDefaultCostumeData ");
    if (!record) return std::nullopt;
    return CopiesOf(record->DefaultCostumeData);
}

// Null covers two cases, an unknown character and a costume that the character does not have, but
// only the first is logged here.
CostumeDataPtr CharacterData::GetCostumeData(CharacterType type, CostumeType costumeType,
                                             CostumePartType costumePartType) const {
    const auto* record = FindDressup(type, "GetCostumeData ");
    if (!record) return nullptr;
    const CostumeData* costume = record->GetCostumeByType(costumeType, costumePartType);
    return costume ? CopyOf(*costume) : nullptr;
}

CostumeDataPtr CharacterData::GetInnerCostumeData(CharacterType type, CostumePartType costumePartType) const {
    const auto* record = FindDressup(type, "GetInnerCostumeData ");
    if (!record) return nullptr;
    const CostumeData* costume = record->GetInnerCostumeByType(costumePartType);
    return costume ? CopyOf(*costume) : nullptr;
}

std::optional<CostumeDataList> CharacterData::GetCurrentCoustumeData(CharacterType type) const {
    const auto* record = FindDressup(type, "GetCurrentCoustumeData ", true);
    if (!record) return std::nullopt;
    return CopiesOf(record->CurrentCostumeDatas);
}

// Takes over the entries that still line up with the catalogue's slots, without adding, removing
// or reordering any slot. Nothing is written to storage here.
void CharacterData::SetCurrentCoustumeData(CharacterType type, const CostumeDataList& costumeDatas) {
    auto* record = FindDressup(type, "SetCurrentCoustumeData ", true);
    if (!record) return;
    CostumeDataList& slots = record->CurrentCostumeDatas;
    // The caller's list comes from GetCurrentCoustumeData, so lengths agree; a shorter or longer one is
    // matched as far as both go rather than read past either end.
    for (size_t i = 0; i < costumeDatas.size() && i < slots.size(); ++i) {
        // Both index and part type must agree. If the slots hold parts A and B and the list brings
        // B and A, neither slot changes. A matching slot takes the caller's pointer, not a copy,
        // so both sides share that record afterwards.
        if (costumeDatas[i] && slots[i] && slots[i]->SubCostumeType == costumeDatas[i]->SubCostumeType)
            slots[i] = costumeDatas[i];
    }
}

// Stores what the catalogue's slots hold, not a caller's working copy, so SetCurrentCoustumeData
// has to come first.
void CharacterData::SaveCurrentCostumeData(CharacterType type) {
    auto* record = FindDressup(type, "SaveCurrentCostumeData ", true);
    if (!record) return;
    for (const CostumeDataPtr& slot : record->CurrentCostumeDatas)
        if (slot) slot->Save(type);
    // Called once after the loop, so that it covers the values of all the slots together.
    Engine::PreferencesStore::Instance().Save();
}

const Engine::Prefab* CharacterData::GetCharacterHeadObject(CharacterType type) const {
    const auto* record = FindFacePaint(type, "GetCharacterHeadObject ");
    return record ? &record->HeadObject : nullptr;
}

// An empty text means either no record or a record without this field. The same holds for the
// three text getters that follow.
std::string CharacterData::GetCharacterFaceSlot(CharacterType type) const {
    const auto* record = FindFacePaint(type, "GetCharacterFaceSlot ");
    return record ? record->FaceSlot : std::string();
}

std::string CharacterData::GetCharacterFaceSlotKey(CharacterType type) const {
    const auto* record = FindFacePaint(type, "GetCharacterFaceSlotKey ");
    return record ? record->FaceSlotKey : std::string();
}

std::string CharacterData::GetCharacterFaceMaskSlot(CharacterType type) const {
    const auto* record = FindFacePaint(type, "GetCharacterFaceMaskSlot ");
    return record ? record->FaceMaskSlot : std::string();
}

std::string CharacterData::GetCharacterFaceMaskSlotKey(CharacterType type) const {
    const auto* record = FindFacePaint(type, "GetCharacterFaceMaskSlotKey ");
    return record ? record->FaceMaskSlotKey : std::string();
}

std::shared_ptr<Engine::Sprite> CharacterData::GetPaintedHeadSprite(CharacterType type) {
    auto* record = FindFacePaint(type, "GetPaintedCharacterSprite ");
    return record ? record->GetPaintedFaceSprite() : nullptr;
}

void CharacterData::SetPaintedHeadSprite(CharacterType type, std::shared_ptr<Engine::Sprite> sprite) {
    if (auto* record = FindFacePaint(type, "SetPaintedCharacterSprite ")) record->SetPaintedSprite(std::move(sprite));
}

// MaskType::None is also the answer for a character without a face paint record.
Paint::MaskType CharacterData::GetFaceMask(CharacterType type) {
    auto* record = FindFacePaint(type, "GetFaceMask ");
    return record ? record->GetFaceMask() : Paint::MaskType::None;
}

void CharacterData::SetFaceMask(CharacterType type, Paint::MaskType maskType) {
    if (auto* record = FindFacePaint(type, "SetFaceMask ")) record->SetFaceMask(maskType);
}

std::string CharacterData::GetPaintedFaceFilePath(CharacterType type) const {
    const auto* record = FindFacePaint(type, "GetPaintedFaceFilePath ");
    return record ? record->GetPaintedSpriteFilePath() : std::string();
}

// Goes through the current slots of all characters, whereas saving handles one. Each slot loads
// itself in place under its record's own character type, the same argument that Save receives.
void CharacterData::LoadAllCostumeData() {
    if (!DressupDatas) return;
    for (CharacterDressupData& record : *DressupDatas)
        for (const CostumeDataPtr& slot : record.CurrentCostumeDatas)
            if (slot) slot->Load(record.CharacterType);
}

void CharacterData::LoadAllPaintedData() {
    auto& faces = m_CharacterPaintData.m_CharacterFacePaints;
    if (!faces) return;
    for (CharacterFacePaintData& record : *faces) {
        // The return values are ignored, so these two calls count only for what the getters do to
        // the record itself.
        record.GetPaintedFaceSprite();
        record.GetFaceMask();
    }
}

// Null means the list was absent, while an empty list gives a valid pointer. TotalCharacter
// returns 0 for both.
const std::vector<CharacterSelectionData>* CharacterData::GetCharacterSelectionDatas() const {
    return m_CharacterSelectionData ? &*m_CharacterSelectionData : nullptr;
}

int CharacterData::TotalCharacter() const {
    return m_CharacterSelectionData ? static_cast<int>(m_CharacterSelectionData->size()) : 0;
}

const std::vector<CharacterFacePaintData>* CharacterData::GetCharacterFaces() const {
    const auto& faces = m_CharacterPaintData.m_CharacterFacePaints;
    return faces ? &*faces : nullptr;
}

} // namespace Mooncap::Character
