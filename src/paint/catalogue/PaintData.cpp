/*
 * Answers lookups in the paint catalogue by key. Colours, glitters and stamps take one search in
 * their list, and a missing picture is then reported by Required. Masks take two steps:
 * FindCharacter picks the character's entry, and that entry searches its own masks. The functions
 * change nothing, and the raw pointers they answer lead into the lists, so they hold only while
 * the PaintData lives and its lists stay unchanged.
 */
#include "paint/catalogue/PaintData.h"

#include "core/data/SingleMatch.h"
#include "engine/core/Log.h"

namespace Mooncap::Paint {

namespace {
// The one element whose key (read by `key`) equals `wanted`, or nullptr after "<prefix><failure>".
template <typename Record, typename Key, typename Wanted>
const Record* Find(const std::optional<std::vector<Record>>& list, Key key, Wanted wanted, const char* prefix,
                   bool messageOnly = false) {
    // ToString is chosen by the type of `wanted`, so a new key type needs its own ToString in the
    // namespace where its enum lives.
    const auto found = Data::FindSingle(
        list ? &*list : nullptr, [&](const Record& r) { return key(r) == wanted; }, std::string(ToString(wanted)));
    // With messageOnly the line carries just the failure's message; otherwise it carries the full
    // description.
    if (!found)
        Engine::Log::Info(std::string(prefix) + (messageOnly ? found.failure.message : found.failure.Description()));
    return found.record;
}

// What a lookup of a record's sprite or texture answers when the record has none: the same kind of line.
template <typename Value, typename Wanted>
Value Required(Value value, Wanted wanted, const char* prefix, const char* what) {
    // Only logs and passes the value on, so the caller still gets the null. For a ColorRed without
    // a sprite, GetColorSprite logs "GetColorTexture LookupFailure: ColorRed has no sprite".
    if (!value)
        Engine::Log::Info(std::string(prefix) + "LookupFailure: " + std::string(ToString(wanted)) + " has no " + what);
    return value;
}

// These three say which field of a record is its key. They are named because several lookups share
// them, whereas the character key is used once and written in place.
const auto COLOR_KEY = [](const ColorData& c) { return c.ColorType; };
const auto GLITTER_KEY = [](const GlitterData& g) { return g.GlitterType; };
const auto STAMP_KEY = [](const StampData& s) { return s.StampType; };
} // namespace

// The first step of every mask lookup. The prefix is that of the calling function, so the log
// shows which question failed.
const CharacterFaceMaskData* PaintData::FindCharacter(Character::CharacterType characterType, const char* prefix,
                                                      bool messageOnly) const {
    return Find(
        m_Masks, [](const CharacterFaceMaskData& m) { return m.CharacterType; }, characterType, prefix, messageOnly);
}

// Null has two causes here: no single entry for the character, which is logged, or an entry whose
// mask list is unset, which is not.
const std::vector<FaceMaskData>* PaintData::GetAllFaceMask(Character::CharacterType characterType) const {
    const auto* entry = FindCharacter(characterType, "GetAllFaceMasks ", true);
    return entry ? entry->GetAllMask() : nullptr;
}

// When the character is missing, the mask search is not reached, so one call logs at most one
// line. The second step uses the same prefix, so the line begins alike whichever step failed.
const FaceMaskData* PaintData::GetFaceMaskData(Character::CharacterType characterType, MaskType maskType) const {
    const auto* entry = FindCharacter(characterType, "GetFaceMaskData ");
    return entry ? entry->GetFaceMaskData(maskType) : nullptr;
}

std::shared_ptr<Engine::Texture> PaintData::GetFaceMaskTexture(Character::CharacterType characterType,
                                                               MaskType maskType) const {
    const auto* entry = FindCharacter(characterType, "GetFaceMaskTexture ");
    return entry ? entry->GetFaceMaskTexture(maskType) : nullptr;
}

// Passes MaskType::None on like any other mask; for an unmasked character the second step then
// logs its ordinary line and gives null.
std::shared_ptr<Engine::Sprite> PaintData::GetFaceMaskSprite(Character::CharacterType characterType,
                                                             MaskType maskType) const {
    const auto* entry = FindCharacter(characterType, "GetFaceMaskSprite ");
    return entry ? entry->GetFaceMaskSprite(maskType) : nullptr;
}

// Logs with the prefix of the texture lookup, so in the log the two cannot be told apart.
std::shared_ptr<Engine::Sprite> PaintData::GetColorSprite(ColorName colorType) const {
    const auto* color = Find(m_Colors, COLOR_KEY, colorType, "GetColorTexture ");
    return color ? Required(color->ColorSprite, colorType, "GetColorTexture ", "sprite") : nullptr;
}

const ColorData* PaintData::GetColorData(ColorName colorType) const {
    return Find(m_Colors, COLOR_KEY, colorType, "GetColorData ");
}

std::shared_ptr<Engine::Texture> PaintData::GetColorTexture(ColorName colorType) const {
    const auto* color = Find(m_Colors, COLOR_KEY, colorType, "GetColorTexture ");
    // The texture is null when the colour has no sprite and also when its sprite has no texture;
    // both log the same words.
    return color ? Required(color->GetColorTexture(), colorType, "GetColorTexture ", "sprite") : nullptr;
}

std::shared_ptr<Engine::Sprite> PaintData::GetGlitterSprite(GlitterType glitterType) const {
    // "GetColorTexture " is deliberate: the glitter lookups log with the colour lookup's prefix.
    const auto* glitter = Find(m_Glitters, GLITTER_KEY, glitterType, "GetColorTexture ");
    // GlitterSprite is the brush tip; the button picture GlitterUISprite is not checked here.
    return glitter ? Required(glitter->GlitterSprite, glitterType, "GetColorTexture ", "sprite") : nullptr;
}

const GlitterData* PaintData::GetGlitterData(GlitterType glitterType) const {
    // "GetColorData " is deliberate: the glitter lookups log with the colour lookup's prefix.
    return Find(m_Glitters, GLITTER_KEY, glitterType, "GetColorData ");
}

std::shared_ptr<Engine::Texture> PaintData::GetGlitterTexture(GlitterType glitterType) const {
    // "GetColorTexture " is deliberate: the glitter lookups log with the colour lookup's prefix.
    const auto* glitter = Find(m_Glitters, GLITTER_KEY, glitterType, "GetColorTexture ");
    return glitter ? Required(glitter->GetGlitterTexture(), glitterType, "GetColorTexture ", "sprite") : nullptr;
}

// Answers the record even if its picture is missing; only the texture lookup below reports that.
const StampData* PaintData::GetStampData(StampType stampType) const {
    return Find(m_Stamps, STAMP_KEY, stampType, "GetStampData ");
}

std::shared_ptr<Engine::Texture> PaintData::GetStampTexture(StampType stampType) const {
    // "Get Brush Color " is deliberate: the stamp texture lookup logs with the brush colour lookup's prefix.
    const auto* stamp = Find(m_Stamps, STAMP_KEY, stampType, "Get Brush Color ");
    // Two different failures share this prefix: a stamp that was not found is logged by Find, and
    // one found without a texture by Required.
    return stamp ? Required(stamp->GetStampTexture(), stampType, "Get Brush Color ", "sprite") : nullptr;
}

} // namespace Mooncap::Paint
