/*
 * Turns the catalogue's JSON into a PaintData. The two public functions differ only in where the
 * text comes from; both hand a way of reading it to ReadPaintData, which fills the four lists in
 * one callback. Along the way each value carries its place in the document, so that an error can
 * say where it arose. The result is handed out only if the whole reading succeeded.
 */
#include "paint/catalogue/PaintCatalogueFile.h"

namespace Mooncap::Paint {

namespace {
using R = Data::DataFileReader;
using nlohmann::json;

// Reads the array under `key` by calling readOne for each item in file order, which becomes the
// order of the records and so of the palette buttons.
template <typename Record, typename ReadOne>
std::optional<std::vector<Record>> ReadList(const json& document, const std::string& key, const std::string& place,
                                            ReadOne readOne) {
    const auto* value = R::OptionalMember(document, key, place);
    // An absent list stays unset, while an empty array gives a list with no records. PaintData's
    // GetAll functions then answer nullptr for the first and a pointer to an empty list for the
    // second.
    if (!value) return std::nullopt;
    const std::string at = R::At(place, key);
    std::vector<Record> records;
    const auto& items = R::Array(*value, at);
    // The item's index is added to its place, so an error in the third colour points to index 2 of
    // m_Colors.
    for (size_t i = 0; i < items.size(); ++i) records.push_back(readOne(items[i], R::At(at, i)));
    return records;
}

using Read = std::function<void(const json&)>;

// `readFile` hides the source of the text: it is given the callback that takes the parsed
// document, and answers whether the reading went well.
std::shared_ptr<PaintData> ReadPaintData(const std::function<bool(const Read&)>& readFile,
                                         const R::PictureLoader& pictures) {
    auto data = std::make_shared<PaintData>();
    // Needed as an object only for the pictures, which it loads through the given loader; the
    // other reads are static.
    R reader(pictures);
    // Fetches a required member together with its place. The first half is a reference into the
    // document, so it must not be used once the callback has ended.
    auto member = [](const json& r, const char* key, const std::string& p) -> std::pair<const json&, std::string> {
        return {R::Member(r, key, p), R::At(p, key)};
    };
    const bool ok = readFile([&](const json& document) {
        data->m_Masks =
            ReadList<CharacterFaceMaskData>(document, "m_Masks", "", [&](const json& r, const std::string& p) {
                CharacterFaceMaskData entry;
                auto [type, typeAt] = member(r, "CharacterType", p);
                entry.CharacterType = R::Enum<Character::CharacterType>(type, typeAt, "CharacterType");
                // The inner list extends the place of its character entry, so an error in a mask
                // names the character's index as well as the mask's.
                entry.FaceMaskDatas =
                    ReadList<FaceMaskData>(r, "FaceMaskDatas", p, [&](const json& m, const std::string& mp) {
                        FaceMaskData mask;
                        auto [key, keyAt] = member(m, "MaskType", mp);
                        mask.MaskType = R::Enum<MaskType>(key, keyAt, "MaskType");
                        auto [ui, uiAt] = member(m, "MaskUISprite", mp);
                        mask.MaskUISprite = reader.Picture(ui, uiAt);
                        auto [face, faceAt] = member(m, "FaceMaskSprite", mp);
                        mask.FaceMaskSprite = reader.Picture(face, faceAt);
                        return mask;
                    });
                return entry;
            });
        data->m_Colors = ReadList<ColorData>(document, "m_Colors", "", [&](const json& r, const std::string& p) {
            ColorData colour;
            auto [key, keyAt] = member(r, "ColorType", p);
            // The member is called ColorType but the enum is ColorName, hence the two different
            // names in these lines.
            colour.ColorType = R::Enum<ColorName>(key, keyAt, "ColorName");
            auto [sprite, spriteAt] = member(r, "ColorSprite", p);
            colour.ColorSprite = reader.Picture(sprite, spriteAt);
            // The only optional member of a colour; without it the record keeps white, the default
            // in ColorData.
            if (const auto* c = R::OptionalMember(r, "Color", p)) colour.Color = R::Colour(*c, R::At(p, "Color"));
            return colour;
        });
        data->m_Glitters = ReadList<GlitterData>(document, "m_Glitters", "", [&](const json& r, const std::string& p) {
            GlitterData glitter;
            auto [key, keyAt] = member(r, "GlitterType", p);
            glitter.GlitterType = R::Enum<GlitterType>(key, keyAt, "GlitterType");
            auto [ui, uiAt] = member(r, "GlitterUISprite", p);
            glitter.GlitterUISprite = reader.Picture(ui, uiAt);
            auto [brush, brushAt] = member(r, "GlitterSprite", p);
            glitter.GlitterSprite = reader.Picture(brush, brushAt);
            return glitter;
        });
        data->m_Stamps = ReadList<StampData>(document, "m_Stamps", "", [&](const json& r, const std::string& p) {
            StampData stamp;
            auto [key, keyAt] = member(r, "StampType", p);
            stamp.StampType = R::Enum<StampType>(key, keyAt, "StampType");
            auto [sprite, spriteAt] = member(r, "Stamp", p);
            stamp.Stamp = reader.Picture(sprite, spriteAt);
            return stamp;
        });
    });
    // A failure may come after some lists are already filled, so the half-filled data is dropped
    // here and never reaches the caller.
    return ok ? data : nullptr;
}
} // namespace

std::shared_ptr<PaintData> LoadPaintDataFile(const std::string& path, const R::PictureLoader& pictures) {
    return ReadPaintData([&](const Read& read) { return R::ReadFile(path, read); }, pictures);
}

// `source` serves only as a name for messages; nothing is opened under it.
std::shared_ptr<PaintData> ParsePaintData(std::string_view text, const std::string& source,
                                          const R::PictureLoader& pictures) {
    return ReadPaintData([&](const Read& read) { return R::ReadText(text, source, read); }, pictures);
}

} // namespace Mooncap::Paint
