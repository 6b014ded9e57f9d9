/*
 * Turns the character data and animation documents from JSON into records. Both kinds of document
 * go through a reader that is given a function for opening them, so a file on disk and a text in
 * memory follow the same path: the function hands the parsed document to a callback, which fills
 * the result. Small readers build the records and pass down a place string that grows with each
 * key and index, so an error can name the exact spot. A wrong value is thrown as Malformed, and a
 * read that reports failure discards whatever was filled so far.
 */
#include "character/CharacterCatalogueFile.h"

namespace Mooncap::Character {

namespace {
using R = Data::DataFileReader;
using nlohmann::json;
// Pixels on a side of an earlier face picture: far beyond any face, small enough to decode.
constexpr long long MAX_FACE_SIDE = 4096;

// Builds one costume part. The main type, part type and skin are read with Member because a record
// must have them; the other keys go through OptionalMember, and a key left out keeps the default
// that CostumeData gives the field.
CostumeDataPtr ReadCostume(const json& value, const std::string& place) {
    auto c = std::make_shared<CostumeData>();
    c->MainCostumeType = R::Enum<CostumeType>(R::Member(value, "MainCostumeType", place),
                                              R::At(place, "MainCostumeType"), "CostumeType");
    c->SubCostumeType = R::Enum<CostumePartType>(R::Member(value, "SubCostumeType", place),
                                                 R::At(place, "SubCostumeType"), "CostumePartType");
    if (const auto* v = R::OptionalMember(value, "RemovingPlaceType", place))
        c->RemovingPlaceType =
            R::Enum<CostumeRemovingPlaceType>(*v, R::At(place, "RemovingPlaceType"), "CostumeRemovingPlaceType");
    c->SkinToWearType = R::Text(R::Member(value, "SkinToWearType", place), R::At(place, "SkinToWearType"));
    if (const auto* v = R::OptionalMember(value, "IsOnHanger", place))
        c->IsOnHanger = R::Flag(*v, R::At(place, "IsOnHanger"));
    if (const auto* v = R::OptionalMember(value, "HideSlots", place))
        c->HideSlots = R::TextList(*v, R::At(place, "HideSlots"));
    if (const auto* v = R::OptionalMember(value, "RemoveSubCostumeParts", place))
        c->RemoveSubCostumeParts =
            R::EnumList<CostumePartType>(*v, R::At(place, "RemoveSubCostumeParts"), "CostumePartType");
    if (const auto* v = R::OptionalMember(value, "AddSubCostumeParts", place))
        c->AddSubCostumeParts = R::EnumList<CostumePartType>(*v, R::At(place, "AddSubCostumeParts"), "CostumePartType");
    return c;
}

// The key itself is required, but its array may be empty and then gives an empty list. File order
// is kept, which CurrentCostumeDatas relies on for its slots. Each item becomes a new object, so
// the same part written under AllCostumesData and DefaultCostumeData gives two separate records,
// and changing one leaves the other alone.
CostumeDataList ReadCostumes(const json& record, const char* key, const std::string& place) {
    CostumeDataList list;
    const std::string at = R::At(place, key);
    const auto& items = R::Array(R::Member(record, key, place), at);
    for (size_t i = 0; i < items.size(); ++i) list.push_back(ReadCostume(items[i], R::At(at, i)));
    return list;
}

CharacterType ReadCharacterType(const json& record, const std::string& place) {
    return R::Enum<CharacterType>(R::Member(record, "CharacterType", place), R::At(place, "CharacterType"),
                                  "CharacterType");
}

// Resolves a template name to its prefab. A name that isn't found has to stop the load here, since
// the result is returned by value and there is no null to pass on.
Engine::Prefab ReadTemplate(const json& record, const char* key, const std::string& place,
                            const CharacterTemplates& templates) {
    const std::string name = R::Text(R::Member(record, key, place), R::At(place, key));
    const Engine::Prefab* prefab = templates.Find(name);
    if (!prefab)
        throw R::Malformed(R::At(place, key), "the name of a template in templates.json, not \"" + name + "\"");
    return *prefab;
}

// A missing key and an empty string both come back as an empty string, so callers can't tell them
// apart.
std::string OptionalText(const json& record, const char* key, const std::string& place) {
    const auto* v = R::OptionalMember(record, key, place);
    return v ? R::Text(*v, R::At(place, key)) : std::string();
}

CharacterDressupData ReadDressup(const json& record, const std::string& place, const CharacterTemplates& templates) {
    CharacterDressupData d;
    d.CharacterType = ReadCharacterType(record, place);
    d.CharacterTemplate = ReadTemplate(record, "CharacterTemplate", place, templates);
    if (const auto* v = R::OptionalMember(record, "CharacterScale", place))
        d.CharacterScale = R::Number(*v, R::At(place, "CharacterScale"));
    d.CharacterHeadSkin = OptionalText(record, "CharacterHeadSkin", place);
    d.CharacterBodySkin = OptionalText(record, "CharacterBodySkin", place);
    d.InnerCostumesData = ReadCostumes(record, "InnerCostumesData", place);
    d.AllCostumesData = ReadCostumes(record, "AllCostumesData", place);
    d.DefaultCostumeData = ReadCostumes(record, "DefaultCostumeData", place);
    d.CurrentCostumeDatas = ReadCostumes(record, "CurrentCostumeDatas", place);
    return d;
}

CharacterFacePaintData ReadFacePaint(const json& record, const std::string& place,
                                     const CharacterTemplates& templates) {
    CharacterFacePaintData f;
    f.CharacterType = ReadCharacterType(record, place);
    f.HeadObject = ReadTemplate(record, "HeadObject", place, templates);
    f.FaceSlot = OptionalText(record, "FaceSlot", place);
    // ReadTemplate returns only the prefab, so the name is read again here to look up the rig and
    // the size of the face picture. The earlier call has already rejected an unknown name.
    const std::string headName = R::Text(R::Member(record, "HeadObject", place), R::At(place, "HeadObject"));
    for (const CharacterTemplate& t : templates.All())
        if (t.Name == headName) f.HeadRig = t.Rig;
    // FaceSlot must be filled before this line, because the size asked for is that of the picture
    // in this slot of the head template; index 0 is the width and 1 the height.
    const auto faceSize = templates.SlotPictureSize(headName, f.FaceSlot);
    f.FaceWidth = faceSize[0];
    f.FaceHeight = faceSize[1];
    // Sizes are kept in file order as width, height. For example [[256, 300], [512, 600]] gives
    // two entries, while [256] or [256, 300, 1] is refused because a pair must have exactly two
    // numbers.
    if (const auto* sizes = R::OptionalMember(record, "EarlierFaceSizes", place)) {
        const std::string at = R::At(place, "EarlierFaceSizes");
        const auto& items = R::Array(*sizes, at);
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string itemAt = R::At(at, i);
            const auto& pair = R::Array(items[i], itemAt);
            if (pair.size() != 2) throw R::Malformed(itemAt, "[width, height]");
            std::array<int, 2> size{};
            // Both sides must lie in 1 to MAX_FACE_SIDE, so 0 and 4097 are refused and 4096 is
            // accepted; the bound also means that the narrowing to int can't lose anything.
            for (size_t k = 0; k < 2; ++k)
                size[k] = static_cast<int>(Engine::JsonRead::Integer(pair[k], R::At(itemAt, k), 1, MAX_FACE_SIDE));
            f.EarlierFaceSizes.push_back(size);
        }
    }
    f.FaceSlotKey = OptionalText(record, "FaceSlotKey", place);
    f.PaintedSpriteFileName = OptionalText(record, "PaintedSpriteFileName", place);
    f.FaceMaskSlot = OptionalText(record, "FaceMaskSlot", place);
    f.FaceMaskSlotKey = OptionalText(record, "FaceMaskSlotKey", place);
    return f;
}

// Keeps a missing list apart from an empty one: no key gives nullopt, while an empty array gives a
// list with no records. readOne gets each item with its place, and an exception from it leaves the
// function before a partial list is returned.
template <typename Record, typename ReadOne>
std::optional<std::vector<Record>> ReadList(const json& document, const char* key, ReadOne readOne) {
    const auto* value = R::OptionalMember(document, key, "");
    if (!value) return std::nullopt;
    std::vector<Record> records;
    const auto& items = R::Array(*value, key);
    for (size_t i = 0; i < items.size(); ++i) records.push_back(readOne(items[i], R::At(key, i)));
    return records;
}

using Read = std::function<void(const json&)>;

// readFile must run the callback before it returns, since the callback works on locals held by
// reference and data is handed out straight after. The three lists are filled in turn, so a
// failure in the third leaves the first two set; returning null on failure keeps such a
// half-filled catalogue from the caller.
std::shared_ptr<CharacterData> ReadCharacterData(const std::function<bool(const Read&)>& readFile,
                                                 const CharacterTemplates& templates,
                                                 const R::PictureLoader& pictures) {
    auto data = std::make_shared<CharacterData>();
    R reader(pictures);
    const bool ok = readFile([&](const json& document) {
        data->DressupDatas =
            ReadList<CharacterDressupData>(document, "DressupDatas", [&](const json& r, const std::string& p) {
                return ReadDressup(r, p, templates);
            });
        data->m_CharacterPaintData.m_CharacterFacePaints =
            ReadList<CharacterFacePaintData>(document, "CharacterFacePaints", [&](const json& r, const std::string& p) {
                return ReadFacePaint(r, p, templates);
            });
        data->m_CharacterSelectionData = ReadList<CharacterSelectionData>(
            document, "CharacterSelectionData", [&](const json& r, const std::string& p) {
                CharacterSelectionData s;
                s.CharacterType = ReadCharacterType(r, p);
                s.CharacterName = R::Text(R::Member(r, "CharacterName", p), R::At(p, "CharacterName"));
                s.CharacterImage = reader.Picture(R::Member(r, "CharacterImage", p), R::At(p, "CharacterImage"));
                return s;
            });
    });
    return ok ? data : nullptr;
}

std::optional<std::map<CharacterType, CharacterAnimationData>>
ReadCharacterAnimations(const std::function<bool(const Read&)>& readFile) {
    std::map<CharacterType, CharacterAnimationData> result;
    const bool ok = readFile([&](const json& document) {
        const auto& characters = R::Array(R::Member(document, "Characters", ""), "Characters");
        for (size_t i = 0; i < characters.size(); ++i) {
            const std::string place = R::At("Characters", i);
            const CharacterType type = ReadCharacterType(characters[i], place);
            // Without this check result[type] below would find the earlier entry and add the
            // second list to its end, mixing two lists under one character.
            if (result.contains(type)) throw R::Malformed(R::At(place, "CharacterType"), "a character listed once");
            // Makes the entry before its list is read, so a character with an empty AnimationDatas
            // still appears in the map, with no animations.
            CharacterAnimationData& data = result[type];
            const std::string listPlace = R::At(place, "AnimationDatas");
            const auto& list = R::Array(R::Member(characters[i], "AnimationDatas", place), listPlace);
            for (size_t j = 0; j < list.size(); ++j) {
                const std::string at = R::At(listPlace, j);
                AnimationData a;
                a.AnimationState = R::Enum<AnimationState>(R::Member(list[j], "AnimationState", at),
                                                           R::At(at, "AnimationState"), "AnimationState");
                a.AnimationType = R::Enum<AnimationType>(R::Member(list[j], "AnimationType", at),
                                                         R::At(at, "AnimationType"), "AnimationType");
                a.AnimationNames = R::EnumList<AnimationClipName>(R::Member(list[j], "AnimationNames", at),
                                                                  R::At(at, "AnimationNames"), "AnimationClipName");
                data.AnimationDatas.push_back(std::move(a));
            }
        }
    });
    if (!ok) return std::nullopt;
    return result;
}
} // namespace

std::shared_ptr<CharacterData> LoadCharacterDataFile(const std::string& path, const CharacterTemplates& templates,
                                                     const R::PictureLoader& pictures) {
    return ReadCharacterData([&](const Read& read) { return R::ReadFile(path, read); }, templates, pictures);
}

std::shared_ptr<CharacterData> ParseCharacterData(std::string_view text, const std::string& source,
                                                  const CharacterTemplates& templates,
                                                  const R::PictureLoader& pictures) {
    return ReadCharacterData([&](const Read& read) { return R::ReadText(text, source, read); }, templates, pictures);
}

std::optional<std::map<CharacterType, CharacterAnimationData>> LoadCharacterAnimationFile(const std::string& path) {
    return ReadCharacterAnimations([&](const Read& read) { return R::ReadFile(path, read); });
}

std::optional<std::map<CharacterType, CharacterAnimationData>> ParseCharacterAnimations(std::string_view text,
                                                                                        const std::string& source) {
    return ReadCharacterAnimations([&](const Read& read) { return R::ReadText(text, source, read); });
}

} // namespace Mooncap::Character
