/*
 * Runs a character on the dress-up screen: what it wears, which clips it plays, and the sounds and
 * particles that answer a drop or a tap. The shared state is m_MyCurrentCostumeData, a list of
 * part slots in which the "default" skin means nothing is worn. A dropped item or a tap first
 * announces the parts that leave, then edits that list, refills the inner layer, and ends in
 * ApplySkinsToCharacter, which carries the list to the rig. Clips run beside this as routines
 * started by PlayAnimation, which normally lead back to the Default state. Setup must come first,
 * since it binds the rig, the catalogues and the starting clothes.
 */
#include "character/CharacterBehavior.h"

#include <algorithm>
#include <set>

#include "character/CastCatalogues.h"
#include "character/CharacterCostumePart.h"
#include "character/CharacterData.h"
#include "core/Constants.h"
#include "core/GameDataContainer.h"
#include "core/data/SingleMatch.h"
#include "core/events/DressupBackPath.h"
#include "core/events/EventRegister.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"
#include "paint/catalogue/PaintData.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsManager.h"

namespace Mooncap::Character {

using namespace Corvane::Dressup::Events;
using AudioClipNames::AudioClipName;
using Corvane::EventsManager::EventRegister;
using Helper::Constants;
using Services::AnalyticsManager;
using Services::ProgressionStatus;
using Utilities::GameDataContainer;

namespace {

// An entry is worn when its skin differs from "default" (an empty name counts as worn here).
bool IsWorn(const CostumeData& entry) { return entry.SkinToWearType != Constants::DEFAULT_SKELETON_SKIN; }
// The underlayer slots. RemoveAllInnerCostume clears them and UpdateInnerCostume fills them again
// wherever the outer slots are bare.
bool IsInner(CostumePartType type) {
    return type == CostumePartType::InnerTshirt || type == CostumePartType::InnerShort ||
           type == CostumePartType::InnerShoes || type == CostumePartType::InnerHoodie;
}
std::string TypeName(CharacterType type) { return std::string(ToString(type)); }

} // namespace

// Call before Setup to replace the shared cast: Setup fetches its own catalogues only while
// m_CharacterData is null, and then overwrites all three. The animations are held by plain
// pointer, so they must outlive this component; with a null pointer PlayAnimation finds no clips
// and starts nothing.
void CharacterBehavior::SetCatalogues(std::shared_ptr<CharacterData> characters,
                                      std::shared_ptr<const Paint::PaintData> paint,
                                      const CharacterAnimationData* animations) {
    m_CharacterData = std::move(characters);
    m_PaintData = std::move(paint);
    m_AnimationData = animations;
}

void CharacterBehavior::Awake() {
    m_SkeletonAnimation = GetComponent<Engine::Skeleton::SkeletonAnimation>();
    m_Collider = GetComponent<Engine::Collider2D>();
}

// Each registration here has its counterpart in OnDisable. A listener added to one must be added
// to the other, or events would still reach a disabled character.
void CharacterBehavior::OnEnable() {
    EventRegister::EventStartListening<DetectBodyPart>(this);
    EventRegister::EventStartListening<EnableCharacterCollider>(this);
    EventRegister::EventStartListening<StartDressUpTutorial>(this);
    EventRegister::EventStartListening<PlayCharacterAnimation>(this);
    EventRegister::EventStartListening<CompleteDressUpTutorial>(this);
    // The callback captures a plain this, so the token has to be kept: it is how OnDisable takes
    // the callback out again before the object can go away.
    m_BackButtonToken = Dressup::DressupBackPath::OnBackButtonPressed.Add([this] { SaveCurrentCostumeData(); });
}

void CharacterBehavior::OnDisable() {
    EventRegister::EventStopListening<DetectBodyPart>(this);
    EventRegister::EventStopListening<EnableCharacterCollider>(this);
    EventRegister::EventStopListening<StartDressUpTutorial>(this);
    EventRegister::EventStopListening<PlayCharacterAnimation>(this);
    EventRegister::EventStopListening<CompleteDressUpTutorial>(this);
    Dressup::DressupBackPath::OnBackButtonPressed.Remove(m_BackButtonToken);
    m_BackButtonToken = 0;
}

// Binds the component to one character and dresses it. For None it stops after looking up the rig
// and collider, before any catalogue is read. Without a skeleton the clothes list is still loaded
// and announced, but ApplySkinsToCharacter returns at once.
void CharacterBehavior::Setup(CharacterType characterType) {
    m_CharacterType = characterType;
    // Covers a Setup call that arrives before Awake has found the component.
    if (!m_SkeletonAnimation) m_SkeletonAnimation = GetComponent<Engine::Skeleton::SkeletonAnimation>();
    m_Skeleton = m_SkeletonAnimation ? m_SkeletonAnimation->GetSkeleton() : nullptr;
    m_SkeletonData = m_Skeleton ? &m_Skeleton->Data() : nullptr;
    m_Collider = GetComponent<Engine::Collider2D>();
    if (characterType == CharacterType::None) return;
    if (!m_CharacterData) {
        CastCatalogues& cast = SharedCastCatalogues();
        m_CharacterData = cast.characters;
        m_PaintData = cast.paint;
        m_AnimationData = &cast.AnimationDataOf(characterType);
    }
    if (!m_Skeleton)
        Engine::Log::Error("CharacterBehavior " + TypeName(characterType) +
                           ": the template has no rig; nothing is shown");

    if (m_Skeleton) {
        m_EventSubscription = m_SkeletonAnimation->GetAnimationState()->SubscribeEvent(
            [this](Engine::Skeleton::TrackEntry& entry, const Engine::Skeleton::EventData& event) {
                OnAnimationTriggered(entry, event);
            });
    }
    // The routine begins with a 0.1 second wait, so the clothes, scale and colliders set below are
    // in place before taps are enabled and the first clip starts.
    StartRoutine(StartInteractionForAll());

    m_MyCurrentCostumeData = m_CharacterData->GetCurrentCoustumeData(characterType).value_or(CostumeDataList{});
    // The other methods dereference the entries of this list without a check, so null entries must
    // be gone before any of them runs.
    std::erase(m_MyCurrentCostumeData, nullptr);
    const float scale = m_CharacterData->GetCharacterScale(characterType);
    transform().SetLocalScale({scale, scale, scale});
    ApplySkinsToCharacter();
    // Announces the starting outfit, so that listeners learn which costume parts are already on
    // the body.
    DisableCurrentalyWearCostumes();
    // The template keeps its body parts out of touch until a dress-up rig is set up.
    for (CharacterCostumePart* part : gameObject().GetComponentsInChildren<CharacterCostumePart>(true))
        if (part->Collider()) part->Collider()->SetEnabled(true);
}

// Brings the rig in line with m_MyCurrentCostumeData. Editing the list alone changes nothing on
// screen, so each change of clothes must end with this call. The loop only reports names the rig
// lacks; the dressing itself is done by m_Look.
void CharacterBehavior::ApplySkinsToCharacter() {
    if (!m_Skeleton || !m_CharacterData) return;
    // What the rig lacks is left out by the look; say so once per name, so a bad catalogue entry is found.
    static std::set<std::string> reported;
    // The keys in reported start with the rig's source file, so a missing name is logged once per
    // rig file, even if several parts or characters use it. The set is static and lasts across
    // Setup calls.
    for (const CostumeDataPtr& entry : m_MyCurrentCostumeData) {
        if (!CharacterLook::Dresses(*entry)) continue;
        if (!m_SkeletonData->FindSkin(entry->SkinToWearType) &&
            reported.insert(m_SkeletonData->sourceFile + " skin " + entry->SkinToWearType).second)
            Engine::Log::Warning("CharacterBehavior " + TypeName(m_CharacterType) + " " +
                                 std::string(ToString(entry->SubCostumeType)) + ": the rig " + m_SkeletonData->name +
                                 " has no skin '" + entry->SkinToWearType + "'; that part shows nothing");
        for (const std::string& slot : entry->HideSlots)
            if (m_SkeletonData->FindSlotIndex(slot) < 0 &&
                reported.insert(m_SkeletonData->sourceFile + " slot " + slot).second)
                Engine::Log::Warning("CharacterBehavior " + TypeName(m_CharacterType) + " " +
                                     std::string(ToString(entry->SubCostumeType)) + ": the rig " +
                                     m_SkeletonData->name + " has no slot '" + slot + "' to hide");
    }
    CharacterLook::Sources sources;
    sources.characterType = m_CharacterType;
    sources.characters = m_CharacterData.get();
    sources.paint = m_PaintData.get();
    sources.noPaintedFaceLine = "Paited sprite null";
    m_Look.Apply(*m_Skeleton, sources, m_MyCurrentCostumeData);
    // The depth of the dress and hoodie boxes depends on what is worn, so it is worked out again
    // after every change of skins.
    OrderBodyPartsByWhatIsWorn();
}

// Sets the local z of the body part boxes and keeps their x and y. With the hoodie worn, the order
// from the lowest z is eye mask -0.03, hoodie -0.02, shirt 0. With the hoodie off it moves to
// 0.02, behind the shirt, so an empty hoodie slot does not lie in front of what is really worn.
void CharacterBehavior::OrderBodyPartsByWhatIsWorn() {
    for (CharacterCostumePart* part : gameObject().GetComponentsInChildren<CharacterCostumePart>(true)) {
        float z = 0;
        if (part->BodyPartType == CostumePartType::Dress || part->BodyPartType == CostumePartType::Hoodie)
            z = IsCurrentlyWearCostume(part->BodyPartType) ? -0.02f : 0.02f;
        if (part->BodyPartType == CostumePartType::EyeMask) z = -0.03f; // a small box inside the hood
        Engine::Transform& t = part->transform();
        const Engine::Vector3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, p.y, z});
    }
}

// Hands the working list to the catalogue before saving, because the save call receives only the
// character type. Runs on the back button and when the tutorial is completed.
void CharacterBehavior::SaveCurrentCostumeData() {
    if (!m_CharacterData || m_CharacterType == CharacterType::None) return;
    m_CharacterData->SetCurrentCoustumeData(m_CharacterType, m_MyCurrentCostumeData);
    m_CharacterData->SaveCurrentCostumeData(m_CharacterType);
}

// Sends the worn entries as two parallel lists: costumes[i] and parts[i] describe the same entry,
// so both must grow together.
void CharacterBehavior::DisableCurrentalyWearCostumes() {
    std::vector<CostumeType> costumes;
    std::vector<CostumePartType> parts;
    for (const CostumeDataPtr& entry : m_MyCurrentCostumeData) {
        if (!IsWorn(*entry)) continue;
        costumes.push_back(entry->MainCostumeType);
        parts.push_back(entry->SubCostumeType);
    }
    EnableCurrentlyWearCostumesEvent::Trigger(costumes, parts);
}

// Puts a dropped item on the character. The order matters: RemoveCostumePart reads the old entries
// to learn what leaves, UpdateCurentCostume then overwrites them, and the inner layer can be
// chosen only once the outer slots are final.
void CharacterBehavior::OnDressupItemEnter(Elements::IDressupItem& dressupElement) {
    if (!m_CharacterData || m_CharacterType == CharacterType::None) return;
    const Elements::DressupItemData item = dressupElement.GetDressupItemData();
    CostumeDataPtr costume =
        m_CharacterData->GetCostumeData(m_CharacterType, item.MainCostumeType, item.SubCostumePartType);
    // An item the catalogue does not know for this character ends here, before it is marked as
    // worn and before any clothes change.
    if (!costume) return;
    // A second drop during the smoke cancels the first drop's routine, so the sound, animation and
    // particles of the earlier costume do not follow late.
    StopRoutine(m_SmokeRoutine);
    m_SmokeRoutine = StartRoutine(SmokeRoutine(costume));
    dressupElement.WearByCharacter();
    RemoveCostumePart(*costume);
    UpdateCurentCostume(costume);
    // Clears the inner layer before it is rebuilt; otherwise an inner shirt chosen for the old
    // outfit would stay on under a newly worn shirt.
    RemoveAllInnerCostume();
    UpdateInnerCostume();
    ApplySkinsToCharacter();
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, TypeName(m_CharacterType),
                                           ToString(costume->MainCostumeType), ToString(costume->SubCostumeType));
}

// Announces which worn parts go back to their places, and changes no skin itself: the caller does
// that afterwards. Only entries that are worn and have IsOnHanger set are reported. The three
// lists are parallel, so index i gives the costume, part and position of one leaving item. The
// event is sent even when the lists are empty.
void CharacterBehavior::RemoveCostumePart(const CostumeData& costume) {
    std::vector<CostumeType> costumes;
    std::vector<CostumePartType> parts;
    std::vector<Engine::Vector3> positions;
    auto report = [&](const CostumeData& entry) {
        costumes.push_back(entry.MainCostumeType);
        parts.push_back(entry.SubCostumeType);
        positions.push_back(GetRemovingCostumePlace(entry.RemovingPlaceType));
    };
    // A companion that will take a slot where another costume's part hangs-worn sends that part home too;
    // otherwise it would vanish from the body while its item stayed hidden.
    auto reportDisplacedByCompanions = [&] {
        // Entries of the same main costume are left out, since they belong to the set being put
        // on. The search in parts keeps a slot that was already reported from being sent a second
        // time.
        for (CostumePartType a : costume.AddSubCostumeParts) {
            CostumeDataPtr companion = m_CharacterData->GetCostumeData(m_CharacterType, costume.MainCostumeType, a);
            if (!companion || !CharacterLook::Dresses(*companion)) continue;
            for (const CostumeDataPtr& entry : m_MyCurrentCostumeData)
                if (entry->SubCostumeType == companion->SubCostumeType && IsWorn(*entry) && entry->IsOnHanger &&
                    entry->MainCostumeType != costume.MainCostumeType &&
                    std::find(parts.begin(), parts.end(), entry->SubCostumeType) == parts.end())
                    report(*entry);
        }
    };
    // Direct replacement: when the costume's own slot holds a worn hanger part, that part and
    // those displaced by companions are reported, and the exclusion list below is not consulted.
    for (const CostumeDataPtr& entry : m_MyCurrentCostumeData) {
        if (entry->SubCostumeType == costume.SubCostumeType && IsWorn(*entry) && entry->IsOnHanger) {
            report(*entry);
            reportDisplacedByCompanions();
            RemoveCostumePartsEvent::Trigger(costumes, parts, positions);
            return;
        }
    }
    // Reached when the costume's own slot gave nothing to report. Parts that cannot be worn
    // together with the costume leave instead; for example, a Jumpsuit whose list names Shirt and
    // Pant sends both home if both are worn from the hanger.
    for (CostumePartType p : costume.RemoveSubCostumeParts) {
        if (p == costume.SubCostumeType) continue;
        for (const CostumeDataPtr& entry : m_MyCurrentCostumeData)
            if (entry->SubCostumeType == p && IsWorn(*entry) && entry->IsOnHanger) report(*entry);
    }
    reportDisplacedByCompanions();
    RemoveCostumePartsEvent::Trigger(costumes, parts, positions);
}

// Puts the costume into its slot in three steps: clear the excluded parts, replace the slot's
// entry, then place the companions. Companions come last so that the clearing step cannot wipe a
// part this costume has just brought along.
void CharacterBehavior::UpdateCurentCostume(const CostumeDataPtr& costume) {
    auto first = [&](CostumePartType type) {
        return std::find_if(m_MyCurrentCostumeData.begin(), m_MyCurrentCostumeData.end(),
                            [type](const CostumeDataPtr& e) { return e->SubCostumeType == type; });
    };
    auto old = first(costume->SubCostumeType);
    // Slots are replaced and never added, so a part type without an entry in the list cannot be
    // worn and the call leaves the list as it was.
    if (old == m_MyCurrentCostumeData.end()) return;
    const CostumeDataPtr replaced = *old;
    // Exclusions are cleared with the replaced entry's list: every slot, empty or not, carries its part type's.
    for (CostumePartType p : replaced->RemoveSubCostumeParts) {
        // A cleared part stays in the list with the default skin, which keeps its slot and its
        // exclusion list for the next drop. The companions it brought are cleared with it, as they
        // would otherwise stay on without their main part.
        for (const CostumeDataPtr& e : m_MyCurrentCostumeData) {
            if (e->SubCostumeType != p || !IsWorn(*e)) continue;
            e->SkinToWearType = Constants::DEFAULT_SKELETON_SKIN;
            for (CostumePartType a : e->AddSubCostumeParts) {
                CostumeDataPtr companion = m_CharacterData->GetCostumeData(m_CharacterType, e->MainCostumeType, a);
                if (!companion || !CharacterLook::Dresses(*companion)) continue;
                // Only the companion itself leaves, not another costume's part in that slot.
                for (const CostumeDataPtr& c : m_MyCurrentCostumeData)
                    if (c->SubCostumeType == companion->SubCostumeType &&
                        c->MainCostumeType == companion->MainCostumeType)
                        c->SkinToWearType = Constants::DEFAULT_SKELETON_SKIN;
            }
        }
    }
    *first(costume->SubCostumeType) = costume;
    for (CostumePartType a : costume->AddSubCostumeParts) {
        CostumeDataPtr companion = m_CharacterData->GetCostumeData(m_CharacterType, costume->MainCostumeType, a);
        if (!companion || !CharacterLook::Dresses(*companion)) continue;
        // The whole entry is swapped, not just its skin. The slot then carries the companion's
        // MainCostumeType, which is how later removals tell this companion from another costume's
        // part in the same slot.
        for (CostumeDataPtr& e : m_MyCurrentCostumeData)
            if (e->SubCostumeType == companion->SubCostumeType) e = companion;
    }
}

void CharacterBehavior::RemoveAllInnerCostume() {
    for (const CostumeDataPtr& e : m_MyCurrentCostumeData)
        if (IsInner(e->SubCostumeType)) e->SkinToWearType = Constants::DEFAULT_SKELETON_SKIN;
}

// Chooses the underlayer from what is bare. A worn jumpsuit makes inner hoodie, shorts and shirt
// unnecessary; shoes are judged separately. For example, with a shirt on but no jumpsuit, hoodie
// or pants, InnerHoodie and InnerShort are set and InnerTshirt is not. It only adds skins, so old
// ones must be cleared beforehand where an outer part may have covered them.
void CharacterBehavior::UpdateInnerCostume() {
    if (!IsCurrentlyWearCostume(CostumePartType::Jumpsuit)) {
        for (size_t i = 0; i < m_MyCurrentCostumeData.size(); ++i) {
            const CostumeData& e = *m_MyCurrentCostumeData[i];
            if (IsWorn(e)) continue;
            if (e.SubCostumeType == CostumePartType::Hoodie) AddInnerCostumeSkin(CostumePartType::InnerHoodie);
            if (e.SubCostumeType == CostumePartType::Pant) AddInnerCostumeSkin(CostumePartType::InnerShort);
            if (e.SubCostumeType == CostumePartType::Shirt) AddInnerCostumeSkin(CostumePartType::InnerTshirt);
        }
    }
    // The test is also true when the list has no Shoes slot at all; the loop then finds no entry
    // and no inner shoes are added.
    if (!IsCurrentlyWearCostume(CostumePartType::Shoes)) {
        for (size_t i = 0; i < m_MyCurrentCostumeData.size(); ++i) {
            const CostumeData& e = *m_MyCurrentCostumeData[i];
            if (!IsWorn(e) && e.SubCostumeType == CostumePartType::Shoes)
                AddInnerCostumeSkin(CostumePartType::InnerShoes);
        }
    }
}

// Copies just the skin name into the first entry of that slot. The entry keeps its other fields,
// and nothing happens if the catalogue or the list lacks the part.
void CharacterBehavior::AddInnerCostumeSkin(CostumePartType type) {
    CostumeDataPtr inner = m_CharacterData->GetInnerCostumeData(m_CharacterType, type);
    if (!inner) return;
    for (const CostumeDataPtr& e : m_MyCurrentCostumeData) {
        if (e->SubCostumeType != inner->SubCostumeType) continue;
        e->SkinToWearType = inner->SkinToWearType;
        return;
    }
}

// A slot that is missing from the list counts as not worn, the same as one with the default skin.
bool CharacterBehavior::IsCurrentlyWearCostume(CostumePartType type) const {
    return std::any_of(m_MyCurrentCostumeData.begin(), m_MyCurrentCostumeData.end(),
                       [type](const CostumeDataPtr& e) { return e->SubCostumeType == type && IsWorn(*e); });
}

// Takes a part off without removing its entry: the slot falls back to the default skin, and so do
// the companions that came with it. The caller must rebuild the inner layer and apply the skins
// afterwards.
void CharacterBehavior::ResetSkinForRemovedCostume(const CostumeData& costume) {
    auto entry = std::find_if(m_MyCurrentCostumeData.begin(), m_MyCurrentCostumeData.end(),
                              [&](const CostumeDataPtr& e) { return e->SubCostumeType == costume.SubCostumeType; });
    if (entry == m_MyCurrentCostumeData.end()) return;
    (*entry)->SkinToWearType = Constants::DEFAULT_SKELETON_SKIN;
    // Resetting the skin leaves MainCostumeType in place, so the entry still tells which costume's
    // companions to look for.
    const CostumeType main = (*entry)->MainCostumeType;
    for (CostumePartType a : costume.AddSubCostumeParts) {
        Engine::Log::Info("removing type: " + std::string(ToString(a)));
        CostumeDataPtr companion = m_CharacterData->GetCostumeData(m_CharacterType, main, a);
        if (!companion || !CharacterLook::Dresses(*companion)) continue;
        // The companion leaves with its part; another costume's part worn in that slot since then stays.
        for (const CostumeDataPtr& e : m_MyCurrentCostumeData)
            if (e->SubCostumeType == companion->SubCostumeType && e->MainCostumeType == companion->MainCostumeType)
                e->SkinToWearType = Constants::DEFAULT_SKELETON_SKIN;
    }
}

// Gives the world position a leaving part travels to. Places without a transform are skipped; if
// none fits, the error is logged and the origin is returned, so the removal still goes on.
Engine::Vector3 CharacterBehavior::GetRemovingCostumePlace(CostumeRemovingPlaceType type) const {
    for (const CostumeRemovingPlaceData& place : m_CostumeRemovingPlaceDatas)
        if (place.CostumeRemovingPlaceType == type && place.CostumeRemovingPlace)
            return place.CostumeRemovingPlace->Position();
    Engine::Log::Error("GetRemovingCostumePlace : " + std::string(ToString(type)));
    return {0, 0, 0};
}

// Looks up the current entry of one slot. A failed lookup is logged and returns null, which
// callers must test before reading the entry.
CostumeDataPtr CharacterBehavior::SingleEntry(CostumePartType type) const {
    const auto found = Data::FindSingle(
        &m_MyCurrentCostumeData, [type](const CostumeDataPtr& e) { return e->SubCostumeType == type; },
        "current-costume entry of " + TypeName(m_CharacterType) + " for " + std::string(ToString(type)));
    if (found) return *found.record;
    Engine::Log::Info("SingleEntry " + found.failure.message);
    return nullptr;
}

// Takes off what the player tapped, or nothing. The tapped box names a body area, which need not
// be the slot that is worn there, so the target is settled first; the removal then follows the
// same order as a drop: announce, reset, inner layer, skins.
void CharacterBehavior::RemoveTappedPart(CostumePartType tappedPart) {
    if (!m_CharacterData) return;
    CostumePartType target = tappedPart;
    // A jumpsuit covers both the shirt and pants areas. If Shirt is tapped while its slot has the
    // default skin and Jumpsuit is worn, the target becomes Jumpsuit; if a shirt is worn, the
    // shirt itself stays the target.
    if (tappedPart == CostumePartType::Pant || tappedPart == CostumePartType::Shirt) {
        CostumeDataPtr tapped = SingleEntry(tappedPart);
        if (tapped && !IsWorn(*tapped)) {
            CostumeDataPtr jumpsuit = SingleEntry(CostumePartType::Jumpsuit);
            if (jumpsuit && IsWorn(*jumpsuit)) target = CostumePartType::Jumpsuit;
        }
    }
    if (target == CostumePartType::None) return;
    CostumeDataPtr entry = SingleEntry(target);
    // Nothing is worn there: nothing comes off (the last costume's exclusions must not send worn parts home).
    if (!entry || !IsWorn(*entry)) return;
    CostumeDataPtr costume =
        m_CharacterData->GetCostumeData(m_CharacterType, entry->MainCostumeType, entry->SubCostumeType);
    if (!costume) return;
    // Parts of the character's default outfit do not come off. Both part and main costume must
    // match, so a different shirt worn in place of the default one can still be removed.
    if (auto defaults = m_CharacterData->GetDefaultCostumeData(m_CharacterType)) {
        for (const CostumeDataPtr& d : *defaults)
            if (d && d->SubCostumeType == costume->SubCostumeType && d->MainCostumeType == costume->MainCostumeType)
                return;
    }
    // Must precede the reset: RemoveCostumePart reports worn entries only, and after the reset
    // this part would no longer count as worn.
    RemoveCostumePart(*costume);
    ResetSkinForRemovedCostume(*costume);
    UpdateInnerCostume();
    ApplySkinsToCharacter();
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, TypeName(m_CharacterType),
                                           Services::AnalyticsHelper::COSTUME_REMOVED);
}

// Decides the reaction to a drop: the costumes listed here get their own animation state and
// particle pair, and all others share the general ones.
bool CharacterBehavior::IsSuperHero(const CostumeData& costumeData) {
    switch (costumeData.MainCostumeType) {
    case CostumeType::ElectroBaby:
    case CostumeType::FireBaby:
    case CostumeType::IceBaby:
    case CostumeType::RoboBaby:
    case CostumeType::WonderBaby:
    case CostumeType::BatMan:
    case CostumeType::SuperMan: return true;
    default: return false;
    }
}

void CharacterBehavior::PlaySound(const char* clipName) {
    if (auto* sound = Corvane::Sound::SoundManager::Instance) sound->PlaySFX(clipName, false, 1.0f);
}

// Counts idle time in the Default state only. The count also runs before the tutorial is
// completed, but starts nothing until then. Playing Inactive changes m_AnimationState, so the
// condition does not hold again on the next frame.
void CharacterBehavior::Update() {
    if (m_AnimationState == AnimationState::Default) m_InactiveTime += Engine::Time::DeltaTime();
    if (GameDataContainer::IsDressUpTutorialCompleted() && m_AnimationState == AnimationState::Default &&
        m_InactiveTime >= INACTIVE_DETECTION_DURATION)
        PlayAnimation(AnimationState::Inactive, AnimationClipName::None);
}

// Switches to a situation and starts its clips. Both routine handles are stopped first, so that
// two routines do not compete for track 0. A state without a record gives an empty sequential one:
// the state changes, but no new clip starts.
void CharacterBehavior::PlayAnimation(Character::AnimationState animationState, AnimationClipName animationClipName) {
    m_AnimationState = animationState;
    AnimationData record;
    if (m_AnimationData) record = m_AnimationData->GetAnimationData(animationState);
    StopRoutine(m_SequenceRoutine);
    StopRoutine(m_SingleRoutine);
    switch (record.AnimationType) {
    case AnimationType::PlaySequentially:
        // An empty list starts nothing: it must not restart itself endlessly.
        if (!record.AnimationNames.empty())
            m_SequenceRoutine = StartRoutine(PlayAllRepetativeAnimations(record.AnimationNames));
        break;
    case AnimationType::PlayRandomly:
        if (!record.AnimationNames.empty()) m_SingleRoutine = StartRoutine(PlayRandomAnimation(record.AnimationNames));
        break;
    // Here the clip comes from the caller and the record's own list is ignored; in the other two
    // modes animationClipName has no effect.
    case AnimationType::PlayByName: m_SingleRoutine = StartRoutine(PlayAnimationByClipName(animationClipName)); break;
    }
}

// Starts a clip on track 0 without looping and returns its length in seconds, or -1 when it cannot
// start. Callers test for a negative value because 0 is a possible length. Repeating is left to
// the routines.
float CharacterBehavior::PlayClip(AnimationClipName clip) {
    if (!m_SkeletonAnimation || !m_SkeletonAnimation->GetAnimationState()) return -1;
    const std::string name(ToString(clip));
    auto entry = m_SkeletonAnimation->GetAnimationState()->SetAnimation(0, name, false);
    if (!entry) return -1;
    if (name == TAP_ANIMATION) PlaySound(AudioClipName::BabyKickSFX);
    return entry->AnimationDuration();
}

// Plays the clips one after another and then starts over; clips of 2 and 3 seconds repeat every 5.
// The list is taken by value because the routine outlives the local record in PlayAnimation. A
// clip that cannot start ends the whole sequence.
Engine::Routine CharacterBehavior::PlayAllRepetativeAnimations(std::vector<AnimationClipName> clips) {
    for (AnimationClipName clip : clips) {
        const float duration = PlayClip(clip);
        if (duration < 0) co_return;
        co_await Engine::WaitForSeconds{duration};
    }
    // The next round is a new routine, and its handle must replace the old one so that
    // PlayAnimation can still stop the loop.
    m_SequenceRoutine = StartRoutine(PlayAllRepetativeAnimations(clips));
}

Engine::Routine CharacterBehavior::PlayRandomAnimation(std::vector<AnimationClipName> clips) {
    // Needs a list that is not empty, which PlayAnimation checks before starting the routine. The
    // upper bound is excluded: three clips give index 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(clips.size()));
    const float duration = PlayClip(clips[static_cast<size_t>(index)]);
    if (duration < 0) co_return;
    co_await Engine::WaitForSeconds{duration};
    // Must happen before the return to Default. After an Inactive clip the old count would still
    // be above the limit, and Update would start the next one at once.
    m_InactiveTime = 0;
    PlayAnimation(AnimationState::Default, AnimationClipName::None);
}

// Plays one named clip and returns to Default. Unlike PlayRandomAnimation it leaves m_InactiveTime
// alone, so the idle count goes on from where it stood.
Engine::Routine CharacterBehavior::PlayAnimationByClipName(AnimationClipName clip) {
    const float duration = PlayClip(clip);
    if (duration < 0) co_return;
    co_await Engine::WaitForSeconds{duration};
    PlayAnimation(AnimationState::Default, AnimationClipName::None);
}

// Opens the screen for input shortly after Setup. General interaction waits for a completed
// tutorial, while taps on the character are enabled in either case.
Engine::Routine CharacterBehavior::StartInteractionForAll() {
    co_await Engine::WaitForSeconds{0.1f};
    if (GameDataContainer::IsDressUpTutorialCompleted()) EnableInteraction::Trigger(true);
    EnableTapForCharacter::Trigger(true);
    PlayAnimation(AnimationState::Default, AnimationClipName::None);
}

// The event names in the rig's clips serve as voice-over clip names, so renaming one in the rig
// changes which sound is asked for. Events from an entry that has already completed are ignored.
void CharacterBehavior::OnAnimationTriggered(Engine::Skeleton::TrackEntry& entry,
                                             const Engine::Skeleton::EventData& event) {
    if (entry.IsComplete()) return;
    Engine::Log::Info(event.name);
    if (auto* sound = Corvane::Sound::SoundManager::Instance) sound->PlayVoiceOver(event.name, nullptr, 1.0f);
}

// Hides the change of clothes behind smoke and lets the reaction follow when it ends. The costume
// is held by shared pointer so that it stays valid through the wait. Without a smoke effect the
// duration stays 0 and the reaction comes without a real delay.
Engine::Routine CharacterBehavior::SmokeRoutine(CostumeDataPtr costume) {
    StopAllParticleEffects();
    float duration = 0;
    for (const ParticleEffectsData& effect : m_ParticleEffectsData) {
        if (effect.ParticleEffectType != ParticleEffectType::Smoke || !effect.ParticleSystem) continue;
        PlaySound(AudioClipName::SmokeParticleSFX);
        effect.ParticleSystem->Play();
        duration = effect.ParticleSystem->Duration();
        break;
    }
    co_await Engine::WaitForSeconds{duration};
    PlayCostumeSFX(*costume);
    PlayCostumeDroppedAnimation(*costume);
    PlayCostumeDroppedParticles(*costume);
}

void CharacterBehavior::PlayCostumeSFX(const CostumeData& costume) {
    switch (costume.SubCostumeType) {
    case CostumePartType::Jumpsuit:
    case CostumePartType::Shirt: PlaySound(AudioClipName::DropShirtJumpsuitSFX); break;
    case CostumePartType::Shoes: PlaySound(AudioClipName::DropShoesSFX); break;
    case CostumePartType::Hat: PlaySound(AudioClipName::DropHatSFX); break;
    case CostumePartType::EyeMask: PlaySound(AudioClipName::DropEyePatchSFX); break;
    default: break;
    }
}

// Skipped until the tutorial is completed, so a drop does not interrupt the clip playing then. The
// sound and particles of the drop are not held back.
void CharacterBehavior::PlayCostumeDroppedAnimation(const CostumeData& costume) {
    if (!GameDataContainer::IsDressUpTutorialCompleted()) return;
    PlayAnimation(IsSuperHero(costume) ? AnimationState::DropSuperHeroCostume : AnimationState::DropAnyCostume,
                  AnimationClipName::None);
}

void CharacterBehavior::PlayCostumeDroppedParticles(const CostumeData& costume) {
    if (IsSuperHero(costume)) {
        PlayParticleEffects({ParticleEffectType::Shine2, ParticleEffectType::Flash});
    } else {
        // The range gives 0 or 1, so bats and ghost are equally likely: 0 picks Bats, 1 picks
        // Ghost.
        const bool bats = Engine::Random::Range(0, 2) == 0;
        PlayParticleEffects({ParticleEffectType::Shine1, bats ? ParticleEffectType::Bats : ParticleEffectType::Ghost});
    }
}

// Stops all effects, including any smoke left over, and then plays the requested kinds. There is
// no break in the inner loop, so if several effects share a kind, all of them start, each asking
// for that kind's sound.
void CharacterBehavior::PlayParticleEffects(const std::vector<ParticleEffectType>& particleEffectTypes) {
    StopAllParticleEffects();
    for (ParticleEffectType kind : particleEffectTypes) {
        for (const ParticleEffectsData& effect : m_ParticleEffectsData) {
            if (effect.ParticleEffectType != kind || !effect.ParticleSystem) continue;
            if (kind == ParticleEffectType::Bats) PlaySound(AudioClipName::BatParticleSFX);
            if (kind == ParticleEffectType::Ghost) PlaySound(AudioClipName::GhostParticleSFX);
            if (kind == ParticleEffectType::Flash) PlaySound(AudioClipName::SuperheroParticlesSFX);
            effect.ParticleSystem->Play();
        }
    }
}

void CharacterBehavior::StopAllParticleEffects() {
    for (const ParticleEffectsData& effect : m_ParticleEffectsData)
        if (effect.ParticleSystem) effect.ParticleSystem->Stop();
}

// Plays the first smoke effect alone: no sound, and other running effects are not stopped, unlike
// SmokeRoutine.
void CharacterBehavior::OnSmokePlay() {
    for (const ParticleEffectsData& effect : m_ParticleEffectsData)
        if (effect.ParticleEffectType == ParticleEffectType::Smoke && effect.ParticleSystem) {
            effect.ParticleSystem->Play();
            return;
        }
}

// Answers a tap on a body part, but not before the tutorial is completed. Parts outside the
// switch, such as Hat, get no tap animation, yet still reach RemoveTappedPart and can come off.
void CharacterBehavior::OnEvent(DetectBodyPart record) {
    if (!GameDataContainer::IsDressUpTutorialCompleted()) return;
    switch (record.CharacterBodyPart) {
    case CostumePartType::Shoes:
    case CostumePartType::Pant: PlayAnimation(AnimationState::LowerBodyTap, AnimationClipName::None); break;
    case CostumePartType::EyeMask:
    case CostumePartType::Shirt: PlayAnimation(AnimationState::UpperBodyTap, AnimationClipName::None); break;
    default: break;
    }
    RemoveTappedPart(record.CharacterBodyPart);
}

void CharacterBehavior::OnEvent(EnableCharacterCollider record) {
    if (m_Collider) m_Collider->SetEnabled(record.Enable);
}

void CharacterBehavior::OnEvent(StartDressUpTutorial) {
    PlayAnimation(AnimationState::UpperBodyTap, AnimationClipName::None);
}

// The clip name matters only if the state's record is of type PlayByName; otherwise the record's
// own list decides.
void CharacterBehavior::OnEvent(PlayCharacterAnimation record) {
    PlayAnimation(record.AnimationState, record.AnimationClipName);
}

// Stores what the character wears at the end of the tutorial, so the outfit is kept without
// waiting for the back button.
void CharacterBehavior::OnEvent(CompleteDressUpTutorial) { SaveCurrentCostumeData(); }

} // namespace Mooncap::Character
