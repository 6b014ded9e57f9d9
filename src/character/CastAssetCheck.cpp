/*
 * Cross-checks the cast's data files, rigs, templates and paint lists, and returns the
 * contradictions as a list of problems instead of stopping at the first. Run loads the catalogues
 * and rigs into members, turns the loaders' warnings into problems, and then makes one pass per
 * subject over what was loaded. The passes add to the shared list through Report and do not depend
 * on each other's results. A rig that failed to load is reported once, and comparisons against it
 * are skipped. If the catalogues are incomplete, the passes do not run at all.
 */
#include "character/CastAssetCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "character/CastCatalogues.h"
#include "core/sound/AudioClipName.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonData.h"

namespace Mooncap::Character {

namespace {
namespace fs = std::filesystem;
using Helper::AssetProblem;

constexpr const char* CAST_RIG = "rigs/characters/cast.json";
constexpr const char* COSTUME_ITEMS_FILE = "data/characters/costume_items.json";
// The message in CheckAnimations spells this number out, so change both together.
constexpr int DANCES_NEEDED = 4;   // the jukebox picks among the rig's "Dance_" animations
// The message in CheckDressup also says 8 in words of its own and has to follow a change here.
constexpr size_t MIN_COSTUMES = 8; // costumes (besides its own outfit) each character can wear
// Animations that every loaded head rig must have.
constexpr const char* EXPRESSIONS[] = {"Idle", "EyeBlink", "Thinking", "SilentLaugh", "Excited"};

// Lists an enum's values from its name table, so checks that loop over the result take in a newly
// added value by themselves.
template <typename E, size_t N> std::vector<E> Values(const std::array<Helper::EnumEntry<E>, N>& table) {
    std::vector<E> values;
    for (const auto& entry : table) values.push_back(entry.value);
    return values;
}

std::string Name(CharacterType t) { return std::string(ToString(t)); }

// Good for one run: Run moves the collected problems out of the object.
class CastChecker {
public:
    CastChecker(std::string folder) : m_Folder(std::move(folder)) {}

    // Loads first, then compares. The order of the passes only sets the order of the problems in
    // the answer.
    std::vector<AssetProblem> Run() {
        {
            // Lives only for this block, so it catches what the loaders log and nothing from the
            // checks that follow.
            Engine::LogCapture capture; // the loaders' own lines become problems of the check
            m_Cast = LoadCastCatalogues(m_Folder);
            m_CastRig = CharacterTemplates::LoadRig(m_Folder, CAST_RIG);
            // Several faces may name the same head rig, and it is loaded once per file. A failed
            // load is kept as a null entry, which stops a second attempt and is reported below.
            if (const auto* faces = m_Cast.characters->GetCharacterFaces())
                for (const auto& f : *faces)
                    if (!f.HeadRig.empty() && !m_HeadRigs.contains(f.HeadRig))
                        m_HeadRigs[f.HeadRig] = CharacterTemplates::LoadRig(m_Folder, f.HeadRig);
            // Info lines are no faults; whatever else the loaders logged becomes a problem under
            // the general name "data".
            for (const auto& line : capture.Lines())
                if (line.level != Engine::LogLevel::Info) Report("data", "catalogue", line.text);
        }
        if (!m_CastRig) Report(CAST_RIG, "rig", "cannot be loaded");
        for (const auto& [rig, data] : m_HeadRigs)
            if (!data) Report(rig, "rig", "cannot be loaded");
        // With an incomplete cast, only the loaders' lines and the rigs that failed are returned.
        if (!m_Cast.complete) return std::move(m_Problems);
        CheckRoster();
        CheckDressup();
        CheckFaces();
        CheckAnimations();
        CheckPaint();
        CheckCostumeItems();
        CheckDressupTemplates();
        // A member is not moved by a plain return, so without std::move the whole list would be
        // copied.
        return std::move(m_Problems);
    }

private:
    void Report(std::string file, std::string name, std::string what) {
        m_Problems.push_back({std::move(file), std::move(name), std::move(what)});
    }

    // Requires one record for each character of the roster, with key telling whose record it is.
    // None and two are both reported: two Frog records give "DressupDatas Frog", "has 2 records,
    // expected exactly one". A null list gives a single line instead of one per character. Records
    // of characters outside the roster are not noticed.
    template <typename List, typename Key>
    void OncePerCharacter(const List* list, Key key, const char* file, const char* listName) {
        if (!list) return Report(file, listName, "is missing");
        for (CharacterType type : m_Roster) {
            const auto count = std::count_if(list->begin(), list->end(), [&](const auto& r) { return key(r) == type; });
            if (count != 1)
                Report(file, std::string(listName) + " " + Name(type),
                       "has " + std::to_string(count) + " records, expected exactly one");
        }
    }

    void CheckRoster() {
        const auto& data = *m_Cast.characters;
        auto type = [](const auto& r) { return r.CharacterType; };
        // Turns the optional list into a pointer, null when absent, which is the form
        // OncePerCharacter expects.
        OncePerCharacter(data.DressupDatas ? &*data.DressupDatas : nullptr, type, CHARACTER_DATA_FILE, "DressupDatas");
        OncePerCharacter(data.GetCharacterFaces(), type, CHARACTER_DATA_FILE, "CharacterFacePaints");
        OncePerCharacter(data.GetCharacterSelectionDatas(), type, CHARACTER_DATA_FILE, "CharacterSelectionData");
        OncePerCharacter(m_Cast.paint->m_Masks ? &*m_Cast.paint->m_Masks : nullptr, type, PAINT_DATA_FILE, "m_Masks");
        // An absent list was already reported above, so only its entries are left to look at.
        if (const auto* selection = data.GetCharacterSelectionDatas())
            for (const auto& s : *selection) {
                if (s.CharacterName.empty())
                    Report(CHARACTER_DATA_FILE, "CharacterSelectionData " + Name(s.CharacterType),
                           "has no display name");
                if (!s.CharacterImage)
                    Report(CHARACTER_DATA_FILE, "CharacterSelectionData " + Name(s.CharacterType), "has no picture");
            }
    }

    // Also false when the cast rig did not load, so callers test m_CastRig first; otherwise one
    // broken rig would make every skin look missing.
    bool HasSkin(const std::string& skin) const { return m_CastRig && m_CastRig->FindSkin(skin); }

    // Checks one garment by itself; where names its owner, costume and part in the messages. The
    // skin "default" stands for an empty slot and is not looked up in the rig.
    void CheckCostume(const CostumeData& c, const std::string& where) {
        if (c.SkinToWearType.empty())
            Report(CHARACTER_DATA_FILE, where, "has no skin (\"default\" marks an empty slot)");
        else if (c.SkinToWearType != "default" && m_CastRig && !HasSkin(c.SkinToWearType))
            Report(CAST_RIG, where, "names the skin \"" + c.SkinToWearType + "\", which the rig does not have");
        // A negative index means that the rig has no such slot.
        for (const std::string& slot : c.HideSlots)
            if (m_CastRig && m_CastRig->FindSlotIndex(slot) < 0)
                Report(CAST_RIG, where, "hides the slot \"" + slot + "\", which the rig does not have");
        // Only garments on a hanger need a removing place; for others None is accepted.
        if (c.IsOnHanger && c.RemovingPlaceType == CostumeRemovingPlaceType::None)
            Report(CHARACTER_DATA_FILE, where, "goes on a hanger but has no removing place");
    }

    // Goes through each character's garment lists, then through the whole cast for parts and
    // costumes that nobody wears.
    void CheckDressup() {
        const auto& list = *m_Cast.characters->DressupDatas;
        // Every part type except None, taken from the name table. A new part type therefore needs
        // a slot in each character's CurrentCostumeDatas.
        std::vector<CostumePartType> parts = Values(COSTUME_PART_TYPE_NAMES);
        parts.erase(std::remove(parts.begin(), parts.end(), CostumePartType::None), parts.end());
        // These two sets gather over all characters for the checks at the end, while wardrobe and
        // seen start empty for each character.
        std::set<CostumePartType> usedParts;
        std::set<CostumeType> usedCostumes;
        for (const auto& d : list) {
            const std::string who = Name(d.CharacterType);
            if (!d.CharacterTemplate) Report(CHARACTER_DATA_FILE, who, "has no character template");
            // Written as a negation so that a NaN scale is reported too; a test for <= 0 would let
            // it pass.
            if (!(d.CharacterScale > 0)) Report(CHARACTER_DATA_FILE, who, "has a character scale that is not above 0");
            for (const std::string* skin : {&d.CharacterBodySkin, &d.CharacterHeadSkin})
                if (m_CastRig && !HasSkin(*skin))
                    Report(CAST_RIG, who, "names the skin \"" + *skin + "\", which the rig does not have");
            for (CostumePartType p : parts) {
                // The current outfit needs one entry per part type, even for parts that are not
                // worn, which carry the skin "default".
                const auto n = std::count_if(d.CurrentCostumeDatas.begin(), d.CurrentCostumeDatas.end(),
                                             [&](const auto& c) { return c->SubCostumeType == p; });
                if (n != 1)
                    Report(CHARACTER_DATA_FILE, who + " CurrentCostumeDatas " + std::string(ToString(p)),
                           "has " + std::to_string(n) + " slots, expected exactly one");
            }
            // The inner garments are checked for these four parts only; other parts in the list
            // are not counted.
            for (CostumePartType p : {CostumePartType::InnerTshirt, CostumePartType::InnerShort,
                                      CostumePartType::InnerShoes, CostumePartType::InnerHoodie}) {
                const auto n = std::count_if(d.InnerCostumesData.begin(), d.InnerCostumesData.end(),
                                             [&](const auto& c) { return c->SubCostumeType == p; });
                if (n != 1)
                    Report(CHARACTER_DATA_FILE, who + " InnerCostumesData " + std::string(ToString(p)),
                           "has " + std::to_string(n) + " garments, expected exactly one");
            }
            std::set<CostumeType> wardrobe;
            std::set<std::pair<CostumeType, CostumePartType>> seen;
            // The name a character's own outfit must have, for example "PipkinDefault" for Pipkin.
            const std::string own = who + "Default";
            // The same test of a single garment runs over all four lists, whatever role the list
            // plays.
            for (const auto* listOf :
                 {&d.InnerCostumesData, &d.AllCostumesData, &d.DefaultCostumeData, &d.CurrentCostumeDatas})
                for (const auto& c : *listOf)
                    CheckCostume(*c, who + " " + std::string(ToString(c->MainCostumeType)) + " " +
                                         std::string(ToString(c->SubCostumeType)));
            for (const auto& c : d.DefaultCostumeData)
                if (ToString(c->MainCostumeType) != own)
                    Report(CHARACTER_DATA_FILE, who + " DefaultCostumeData",
                           "holds a part of " + std::string(ToString(c->MainCostumeType)) + ", expected " + own);
            for (const auto& c : d.AllCostumesData) {
                // The pair is the key: a costume may have a Shirt and a Pant, but not two Shirts.
                // The insert fails on the second one, and that is what gets reported.
                if (!seen.insert({c->MainCostumeType, c->SubCostumeType}).second)
                    Report(CHARACTER_DATA_FILE,
                           who + " " + std::string(ToString(c->MainCostumeType)) + " " +
                               std::string(ToString(c->SubCostumeType)),
                           "is listed twice in AllCostumesData");
                wardrobe.insert(c->MainCostumeType);
                usedParts.insert(c->SubCostumeType);
                usedCostumes.insert(c->MainCostumeType);
                // A garment may bring companion parts along. Each must exist in this character's
                // own list and under the same costume; a matching part of another costume does not
                // count.
                for (CostumePartType companion : c->AddSubCostumeParts)
                    if (!std::any_of(d.AllCostumesData.begin(), d.AllCostumesData.end(), [&](const auto& o) {
                            return o->MainCostumeType == c->MainCostumeType && o->SubCostumeType == companion;
                        }))
                        Report(CHARACTER_DATA_FILE, who + " " + std::string(ToString(c->MainCostumeType)),
                               "brings a " + std::string(ToString(companion)) + " that the costume does not have");
            }
            // Counts costumes, not garments: a Pumpkin Shirt and a Pumpkin Hat add one together.
            if (wardrobe.size() < MIN_COSTUMES)
                Report(CHARACTER_DATA_FILE, who,
                       "can wear " + std::to_string(wardrobe.size()) + " costumes, expected at least 8");
        }
        // The dress-up tutorial dresses Pipkin in exactly these four parts.
        for (const auto& d : list)
            if (d.CharacterType == CharacterType::Pipkin)
                for (CostumePartType p :
                     {CostumePartType::Shirt, CostumePartType::Pant, CostumePartType::Hat, CostumePartType::Shoes})
                    if (!std::any_of(d.AllCostumesData.begin(), d.AllCostumesData.end(), [&](const auto& c) {
                            return c->MainCostumeType == CostumeType::Pumpkin && c->SubCostumeType == p &&
                                   c->IsOnHanger;
                        }))
                        Report(CHARACTER_DATA_FILE, "Pipkin Pumpkin " + std::string(ToString(p)),
                               "is missing or not on a hanger (the dress-up tutorial needs it)");
        // One character wearing a part is enough. The list is fixed, so a part type added to the
        // enum is not covered until it is named here.
        for (CostumePartType p :
             {CostumePartType::Jumpsuit, CostumePartType::Hoodie, CostumePartType::Shoes, CostumePartType::Pant,
              CostumePartType::Shirt, CostumePartType::Dress, CostumePartType::Hat, CostumePartType::EyeMask})
            if (!usedParts.contains(p)) Report(CHARACTER_DATA_FILE, std::string(ToString(p)), "is worn by nobody");
        // Taken from the name table, so a new costume is reported until some character can wear
        // it. Outfits whose name ends in "Default" are exempt.
        for (CostumeType c : Values(COSTUME_TYPE_NAMES))
            if (c != CostumeType::None && !ToString(c).ends_with("Default") && !usedCostumes.contains(c))
                Report(CHARACTER_DATA_FILE, std::string(ToString(c)), "is worn by nobody");
    }

    // Finds a picture by skin, slot and key, or answers null if one of them is missing or the
    // attachment is of another kind. The kind is tested before the cast, which would otherwise be
    // invalid. The raw pointer does not keep the attachment alive, so use it only while the rig is
    // held, as m_CastRig and m_HeadRigs do.
    const Engine::Skeleton::RegionAttachment* Region(const Engine::Skeleton::SkeletonData& rig, const std::string& skin,
                                                     const std::string& slot, const std::string& key) const {
        const auto s = rig.FindSkin(skin);
        const int index = rig.FindSlotIndex(slot);
        if (!s || index < 0) return nullptr;
        const auto a = s->GetAttachment(index, key);
        return a && a->Kind() == Engine::Skeleton::AttachmentKind::Region
                   ? static_cast<const Engine::Skeleton::RegionAttachment*>(a.get())
                   : nullptr;
    }

    // Checks that each character's face and face mask exist in the cast rig, and that the face in
    // its head rig has the same place and size.
    void CheckFaces() {
        std::set<std::string> files;
        for (const auto& f : *m_Cast.characters->GetCharacterFaces()) {
            const std::string who = Name(f.CharacterType);
            // The set spans the characters, because two of them with the same file name would
            // share one painted face. An empty name is reported without being added.
            if (f.PaintedSpriteFileName.empty() || !files.insert(f.PaintedSpriteFileName).second)
                Report(CHARACTER_DATA_FILE, who + " PaintedSpriteFileName", "is empty or another character's");
            if (!f.HeadObject) Report(CHARACTER_DATA_FILE, who, "has no head template");
            const auto headRig = m_HeadRigs.find(f.HeadRig);
            // The comparison needs both rigs. A rig that failed to load has had its problem from
            // Run already.
            if (!m_CastRig || headRig == m_HeadRigs.end() || !headRig->second) continue;
            // The same skin name is looked up in both rigs, so the head skin must be called alike
            // in each.
            const std::string headSkin = m_Cast.characters->DressupDatas ? HeadSkinOf(f.CharacterType) : "";
            const auto* face = Region(*m_CastRig, headSkin, f.FaceSlot, f.FaceSlotKey);
            if (!face)
                Report(CAST_RIG, who + " face",
                       "the head skin \"" + headSkin + "\" has no picture \"" + f.FaceSlotKey + "\" in the slot \"" +
                           f.FaceSlot + "\"");
            // Only the cast rig is asked for the mask's picture; the head rig is not.
            if (!Region(*m_CastRig, headSkin, f.FaceMaskSlot, f.FaceMaskSlotKey))
                Report(CAST_RIG, who + " face mask",
                       "the head skin \"" + headSkin + "\" has no picture \"" + f.FaceMaskSlotKey +
                           "\" in the slot \"" + f.FaceMaskSlot + "\"");
            // The paint screen's face picture may have more pixels than the dress-up rig's; a face painted on it is
            // shown in the dress-up rig's place and size.
            const auto* paintFace = Region(*headRig->second, headSkin, f.FaceSlot, f.FaceSlotKey);
            // face may be null here, which was reported above; then there is nothing to compare
            // with. The four values must be exactly equal, so even a small difference in x counts.
            if (!paintFace)
                Report(f.HeadRig, who + " face", "the head skin \"" + headSkin + "\" has no face picture");
            else if (face && (face->x != paintFace->x || face->y != paintFace->y || face->width != paintFace->width ||
                              face->height != paintFace->height))
                Report(f.HeadRig, who + " face",
                       "differs from the dress-up rig's face picture, so a painted face would not fit");
        }
    }

    // DressupDatas must be present, which the caller tests. A character without a record gets an
    // empty name.
    std::string HeadSkinOf(CharacterType type) const {
        for (const auto& d : *m_Cast.characters->DressupDatas)
            if (d.CharacterType == type) return d.CharacterHeadSkin;
        return {};
    }

    // Checks the clips and sound events of the rigs first, then how each character's animation
    // records play in each situation.
    void CheckAnimations() {
        const std::vector<std::string> clips(std::begin(AudioClipNames::AudioClipName::ALL),
                                             std::end(AudioClipNames::AudioClipName::ALL));
        // Matches a rig's event names against the known sound clips, by exact name.
        auto events = [&](const Engine::Skeleton::SkeletonData& rig, const char* file, bool mustBeClips) {
            for (const auto& e : rig.events)
                if (mustBeClips && std::find(clips.begin(), clips.end(), e.name) == clips.end())
                    Report(file, "event " + e.name, "is not the name of a sound clip");
        };
        if (m_CastRig) {
            // The enum's names are the rig's animation names, so a new enum value needs an
            // animation spelled the same way.
            for (AnimationClipName clip : Values(ANIMATION_CLIP_NAME_NAMES))
                if (clip != AnimationClipName::None && !m_CastRig->FindAnimation(ToString(clip)))
                    Report(CAST_RIG, std::string(ToString(clip)), "animation is missing");
            // Dances are recognised by their prefix alone and are counted, not matched against a
            // list of names.
            const auto dances = std::count_if(m_CastRig->animations.begin(), m_CastRig->animations.end(),
                                              [](const auto& a) { return a.Name().starts_with("Dance_"); });
            if (dances < DANCES_NEEDED)
                Report(CAST_RIG, "Dance_", "has " + std::to_string(dances) + " dances, expected at least 4");
            events(*m_CastRig, CAST_RIG, true);
        }
        // A null rig is passed over, as Run has reported it.
        for (const auto& [rig, data] : m_HeadRigs)
            for (const char* expression : EXPRESSIONS)
                if (data && !data->FindAnimation(expression)) Report(rig, expression, "expression is missing");
        // For each situation, the ways its clips may be played. The keys also serve as the list of
        // situations that each character needs a record for, so a situation left out here is not
        // checked at all.
        const std::map<AnimationState, std::vector<AnimationType>> allowed{
            {AnimationState::Default, {AnimationType::PlaySequentially}},
            {AnimationState::UpperBodyTap, {AnimationType::PlayRandomly, AnimationType::PlaySequentially}},
            {AnimationState::LowerBodyTap, {AnimationType::PlayRandomly, AnimationType::PlaySequentially}},
            {AnimationState::DropSuperHeroCostume, {AnimationType::PlayRandomly, AnimationType::PlaySequentially}},
            {AnimationState::DropAnyCostume, {AnimationType::PlayRandomly, AnimationType::PlaySequentially}},
            {AnimationState::Inactive, {AnimationType::PlayRandomly}},
            {AnimationState::Tutorial, {AnimationType::PlayByName}}};
        for (CharacterType type : m_Roster) {
            const auto& data = m_Cast.AnimationDataOf(type);
            for (const auto& entry : allowed) {
                // Named, not bound: clang 14 (the fuzz build) cannot capture a structured binding in a lambda.
                const AnimationState state = entry.first;
                const auto& types = entry.second;
                const auto n = std::count_if(data.AnimationDatas.begin(), data.AnimationDatas.end(),
                                             [&](const auto& a) { return a.AnimationState == state; });
                const std::string where = Name(type) + " " + std::string(ToString(state));
                // With no record there is nothing to look at, and with several it is unclear which
                // one would count, so the tests below are skipped.
                if (n != 1) {
                    Report(CHARACTER_ANIMATION_FILE, where,
                           "has " + std::to_string(n) + " records, expected exactly one");
                    continue;
                }
                // The search cannot come back empty, because exactly one record was counted above.
                const auto& a = *std::find_if(data.AnimationDatas.begin(), data.AnimationDatas.end(),
                                              [&](const auto& x) { return x.AnimationState == state; });
                if (std::find(types.begin(), types.end(), a.AnimationType) == types.end())
                    Report(CHARACTER_ANIMATION_FILE, where,
                           "is played " + std::string(ToString(a.AnimationType)) +
                               ", which this situation does not allow");
                if (a.AnimationNames.empty()) Report(CHARACTER_ANIMATION_FILE, where, "has no clips");
            }
        }
    }

    // Checks one paint list for presence, length and usable keys. The length alone is not enough:
    // ten colours with one listed twice still number ten, and the key test finds the repeat.
    template <typename Record, typename Key>
    void Palette(const std::optional<std::vector<Record>>& list, const char* name, size_t expected, Key key) {
        if (!list) return Report(PAINT_DATA_FILE, name, "is missing");
        if (list->size() != expected)
            Report(PAINT_DATA_FILE, name,
                   "has " + std::to_string(list->size()) + " items, expected " + std::to_string(expected));
        // The insert fails for a key seen before, and a negative key is the None value. Both end
        // in the same message.
        std::set<int> keys;
        for (const auto& r : *list)
            if (!keys.insert(static_cast<int>(key(r))).second || static_cast<int>(key(r)) < 0)
                Report(PAINT_DATA_FILE, std::string(name) + " " + std::string(ToString(key(r))),
                       "is listed twice or is None: it could never be found");
    }

    // Covers the paint screen's colours, glitters, stamps and masks: their keys first, then their
    // pictures.
    void CheckPaint() {
        const auto& paint = *m_Cast.paint;
        // The expected lengths are fixed here, so adding a colour, glitter or stamp to the data
        // means raising its number too.
        Palette(paint.m_Colors, "m_Colors", 10, [](const Paint::ColorData& c) { return c.ColorType; });
        Palette(paint.m_Glitters, "m_Glitters", 10, [](const Paint::GlitterData& g) { return g.GlitterType; });
        Palette(paint.m_Stamps, "m_Stamps", 6, [](const Paint::StampData& s) { return s.StampType; });
        // The order of the list matters for its first entry. The empty test comes before front(),
        // which must not be called on an empty list.
        if (paint.m_Colors &&
            (paint.m_Colors->empty() || paint.m_Colors->front().ColorType != Paint::ColorName::ColorWhite))
            Report(PAINT_DATA_FILE, "m_Colors[0]",
                   "is not ColorWhite (the paint screen starts with it and erases with it)");
        // From here on, absent lists are skipped without a word, since Palette has reported them.
        if (paint.m_Colors)
            for (const auto& c : *paint.m_Colors)
                if (!c.ColorSprite) Report(PAINT_DATA_FILE, std::string(ToString(c.ColorType)), "has no sprite");
        if (paint.m_Glitters)
            for (const auto& g : *paint.m_Glitters)
                if (!g.GlitterSprite || !g.GlitterUISprite)
                    Report(PAINT_DATA_FILE, std::string(ToString(g.GlitterType)), "lacks a sprite");
        if (paint.m_Stamps)
            for (const auto& s : *paint.m_Stamps)
                if (!s.Stamp) Report(PAINT_DATA_FILE, std::string(ToString(s.StampType)), "has no sprite");
        // CheckRoster has already reported an absent mask list.
        if (!paint.m_Masks) return;
        for (const auto& entry : *paint.m_Masks) {
            const std::string who = Name(entry.CharacterType);
            std::vector<std::string> expected, found;
            // For Pipkin this gives PipkinMask1 to PipkinMask7.
            for (int n = 1; n <= 7; ++n) expected.push_back(who + "Mask" + std::to_string(n));
            if (entry.FaceMaskDatas)
                for (const auto& m : *entry.FaceMaskDatas) {
                    found.push_back(std::string(ToString(m.MaskType)));
                    // found.back() is the name added just before, so the message names the right
                    // mask.
                    if (!m.FaceMaskSprite || !m.MaskUISprite) Report(PAINT_DATA_FILE, found.back(), "lacks a sprite");
                }
            // Comparing the vectors checks names, number and order at once. A character without
            // FaceMaskDatas leaves found empty and is reported here too.
            if (found != expected)
                Report(PAINT_DATA_FILE, who + " FaceMaskDatas",
                       "are not exactly " + who + "Mask1 to " + who + "Mask7 in order");
        }
    }

    // Reads the costume items file directly, apart from the loaded catalogues, and asks for a
    // hanger picture for each garment that goes on a hanger.
    void CheckCostumeItems() {
        const auto document = Engine::JsonDocument::Load((fs::path(m_Folder) / COSTUME_ITEMS_FILE).string());
        // A file that could not be loaded becomes a null value, which fails the object test below
        // and is reported there.
        const nlohmann::json json = document ? document->Root() : nlohmann::json();
        // Costume and part as they are written in the file, for example "Pumpkin" and "Hat". They
        // are compared as text with the enum names, so the spelling must match.
        std::set<std::pair<std::string, std::string>> pictured;
        if (!json.is_object() || !json.contains("CostumeItems") || !json["CostumeItems"].is_array())
            return Report(COSTUME_ITEMS_FILE, "CostumeItems", "is missing or not an array");
        // Only entries whose picture name ends in .png count. Others are left out of the set and
        // show up below if a hanger garment needs them.
        for (const auto& item : json["CostumeItems"])
            if (item.is_object() && item.value("HangerPicture", "").ends_with(".png"))
                pictured.insert({item.value("MainCostumeType", ""), item.value("SubCostumeType", "")});
        for (const auto& d : *m_Cast.characters->DressupDatas)
            for (const auto& c : d.AllCostumesData)
                if (c->IsOnHanger && !pictured.contains({std::string(ToString(c->MainCostumeType)),
                                                         std::string(ToString(c->SubCostumeType))}))
                    Report(COSTUME_ITEMS_FILE,
                           std::string(ToString(c->MainCostumeType)) + " " + std::string(ToString(c->SubCostumeType)),
                           "goes on a hanger but has no hanger picture");
    }

    // A dress-up template needs a box for every part a tap may name and a marker for every removing place its
    // character's costumes use.
    void CheckDressupTemplates() {
        // Parts that need a box to be tapped. The inner garments and the Jumpsuit are not among
        // them.
        static constexpr CostumePartType TAPPABLE[] = {
            CostumePartType::Hat,   CostumePartType::EyeMask, CostumePartType::Hoodie, CostumePartType::Shirt,
            CostumePartType::Dress, CostumePartType::Pant,    CostumePartType::Shoes};
        for (const auto& d : *m_Cast.characters->DressupDatas) {
            // CheckDressup has reported the absent template.
            if (!d.CharacterTemplate) continue;
            const std::string who = Name(d.CharacterType) + " template " + d.CharacterTemplate.name;
            const auto& all = m_Cast.templates.All();
            const auto t = std::find_if(all.begin(), all.end(),
                                        [&](const CharacterTemplate& c) { return c.Name == d.CharacterTemplate.name; });
            if (t == all.end()) continue;
            if (!t->BodyCollider) Report(CHARACTER_TEMPLATES_FILE, who, "has no BodyCollider: it is no dress-up rig");
            // Two boxes of one type are reported as well as none.
            for (CostumePartType p : TAPPABLE)
                if (std::count_if(t->BodyParts.begin(), t->BodyParts.end(),
                                  [&](const auto& b) { return b.Type == p; }) != 1)
                    Report(CHARACTER_TEMPLATES_FILE, who,
                           "needs exactly one body part of type " + std::string(ToString(p)));
            // A set, so a place shared by many garments is asked for once and gives at most one
            // problem. The current outfit is included because its garments may use places that
            // AllCostumesData does not.
            std::set<CostumeRemovingPlaceType> used;
            for (const auto* list : {&d.AllCostumesData, &d.CurrentCostumeDatas})
                for (const auto& c : *list)
                    if (c->RemovingPlaceType != CostumeRemovingPlaceType::None) used.insert(c->RemovingPlaceType);
            for (CostumeRemovingPlaceType place : used)
                if (std::none_of(t->RemovingPlaces.begin(), t->RemovingPlaces.end(),
                                 [&](const auto& r) { return r.Type == place; }))
                    Report(CHARACTER_TEMPLATES_FILE, who,
                           "has no removing place " + std::string(ToString(place)) + ", which its costumes use");
        }
    }

    std::string m_Folder;
    CastCatalogues m_Cast;
    // Null if the rig could not be loaded; the passes test for that before they use it.
    std::shared_ptr<Engine::Skeleton::SkeletonData> m_CastRig;
    std::map<std::string, std::shared_ptr<Engine::Skeleton::SkeletonData>> m_HeadRigs; // by rig file
    // The characters that must have complete data. A new character is not held to the
    // once-per-character and animation checks until it is added here.
    std::vector<CharacterType> m_Roster{CharacterType::Pipkin, CharacterType::Mabble, CharacterType::Tobble,
                                        CharacterType::Quenby, CharacterType::Bodo,   CharacterType::Frog,
                                        CharacterType::Monkey, CharacterType::Kitten};
    std::vector<AssetProblem> m_Problems;
};
} // namespace

// Makes a new checker for each call, so nothing carries over from an earlier one. An empty answer
// means that no problem was found.
std::vector<Helper::AssetProblem> CheckCastAssets(const std::string& assetFolder) {
    return CastChecker(assetFolder).Run();
}

} // namespace Mooncap::Character
