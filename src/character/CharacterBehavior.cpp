/*
 * Turns the scene's dress-up events into changes of a working costume list and into what the rig
 * shows, plays and says. Setup must run first: it finds the rig, fills in catalogues, loads the
 * list and starts the first animation after a short wait. A dropped item or a tapped part goes
 * through CostumeWearingRules, and the resulting WearingOutcome through Apply, which informs the
 * hangers, replaces the list and rebuilds the look. Nearly all motion goes through PlayAnimation,
 * which keeps one state and at most one running clip routine. The working list is written back by
 * SaveCurrentCostumeData alone.
 */
#include "character/CharacterBehavior.h"

#include <algorithm>
#include <set>

#include "character/CastCatalogues.h"
#include "character/CharacterCostumePart.h"
#include "character/CharacterData.h"
#include "character/CharacterDressupData.h"
#include "core/Constants.h"
#include "core/GameDataContainer.h"
#include "core/events/DressupBackPath.h"
#include "core/events/EventRegister.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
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

using CostumeWearingRules::IsWorn;
std::string TypeName(CharacterType type) { return std::string(ToString(type)); }

} // namespace

// Catalogues given here before Setup are kept by it, as long as the characters are not null. The
// animation lists are held as a plain pointer, so their owner must outlive this component.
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

// Each listener started here has its counterpart in OnDisable, so a new event type has to be added
// to both. The back-button callback captures this, which is why its token is kept: without the
// removal it would be called on a component that is disabled or gone.
void CharacterBehavior::OnEnable() {
    EventRegister::EventStartListening<DetectBodyPart>(this);
    EventRegister::EventStartListening<EnableCharacterCollider>(this);
    EventRegister::EventStartListening<StartDressUpTutorial>(this);
    EventRegister::EventStartListening<PlayCharacterAnimation>(this);
    EventRegister::EventStartListening<CompleteDressUpTutorial>(this);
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

// Looks the components up again, so it does not depend on Awake having run. With None it returns
// once they are found: no catalogue, voice events, costume or start animation, and
// SaveCurrentCostumeData and OnDressupItemEnter then do nothing either.
void CharacterBehavior::Setup(CharacterType characterType) {
    m_CharacterType = characterType;
    if (!m_SkeletonAnimation) m_SkeletonAnimation = GetComponent<Engine::Skeleton::SkeletonAnimation>();
    m_Skeleton = m_SkeletonAnimation ? m_SkeletonAnimation->GetSkeleton() : nullptr;
    m_SkeletonData = m_Skeleton ? &m_Skeleton->Data() : nullptr;
    m_Collider = GetComponent<Engine::Collider2D>();
    if (characterType == CharacterType::None) return;
    // Only the characters are tested. When they are null, all three catalogues come from the
    // shared set, replacing any paint or animation data given before; when they are set, a null
    // animation pointer stays null and PlayAnimation finds no clips.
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
        // Spine-style callbacks from the rig's animation state arrive in OnAnimationTriggered for
        // as long as this subscription lives.
        m_EventSubscription = m_SkeletonAnimation->GetAnimationState()->SubscribeEvent(
            [this](Engine::Skeleton::TrackEntry& entry, const Engine::Skeleton::EventData& event) {
                OnAnimationTriggered(entry, event);
            });
    }
    // The routine waits 0.1 s before it acts, so the costume, scale and look set below are in
    // place when interaction opens.
    StartRoutine(StartInteractionForAll());

    // A character without a stored costume starts with an empty list. Null entries are dropped
    // here because the later loops dereference each entry without a check.
    m_MyCurrentCostumeData = m_CharacterData->GetCurrentCoustumeData(characterType).value_or(CostumeDataList{});
    std::erase(m_MyCurrentCostumeData, nullptr);
    const float scale = m_CharacterData->GetCharacterScale(characterType);
    transform().SetLocalScale({scale, scale, scale});
    ApplySkinsToCharacter();
    DisableCurrentalyWearCostumes();
    // The template keeps its body parts out of touch until a dress-up rig is set up.
    for (CharacterCostumePart* part : gameObject().GetComponentsInChildren<CharacterCostumePart>(true))
        if (part->Collider()) part->Collider()->SetEnabled(true);
}

// Needs the rig from Setup: m_SkeletonData is set together with m_Skeleton, so the one null check
// covers both. The box order is renewed last because it depends on the same costume list, so a
// change to the list should be followed by this call.
void CharacterBehavior::ApplySkinsToCharacter() {
    if (!m_Skeleton || !m_CharacterData) return;
    // What the rig lacks is left out by the look; say so once per name, so a bad catalogue entry is found.
    static std::set<std::string> reported;
    for (const CostumeDataPtr& entry : m_MyCurrentCostumeData) {
        if (!CharacterLook::Dresses(*entry)) continue;
        // The set is touched only when the lookup fails, since the insert stands after the &&. The
        // key starts with the rig's source file and the word skin or slot, so a name missing from
        // two rigs is reported once for each, and a skin and a slot of the same name do not hide
        // each other.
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
    OrderBodyPartsByWhatIsWorn();
}

// Smaller z lies nearer to the front. With a hoodie worn the order is eye mask -0.03, hoodie
// -0.02, then shirt and other parts at 0, while an unworn dress sits at 0.02 behind them all. Only
// z is changed; x and y stay as the template placed them. Inactive parts are included, so they are
// in order when they become active.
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

// The list must be handed over first, because the second call receives only the character type and
// saves what the catalogue then holds.
void CharacterBehavior::SaveCurrentCostumeData() {
    if (!m_CharacterData || m_CharacterType == CharacterType::None) return;
    m_CharacterData->SetCurrentCoustumeData(m_CharacterType, m_MyCurrentCostumeData);
    m_CharacterData->SaveCurrentCostumeData(m_CharacterType);
}

// Despite its name it changes nothing on the character: it sends the worn entries as two parallel
// lists, where index i of both belongs to the same item. Entries that are in the list but do not
// count as worn are left out.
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

// The outcome is worked out before anything is touched. If the part is unknown, the wardrobe is
// missing or the rules change nothing, it returns early and the item is not told it was worn, no
// smoke starts and no progress is reported.
void CharacterBehavior::OnDressupItemEnter(Elements::IDressupItem& dressupElement) {
    if (!m_CharacterData || m_CharacterType == CharacterType::None) return;
    const Elements::DressupItemData item = dressupElement.GetDressupItemData();
    CostumeDataPtr costume =
        m_CharacterData->GetCostumeData(m_CharacterType, item.MainCostumeType, item.SubCostumePartType);
    const CharacterDressupData* wardrobe = m_CharacterData->GetDressupData(m_CharacterType);
    if (!costume || !wardrobe) return;
    WearingOutcome outcome = CostumeWearingRules::PutOn(m_MyCurrentCostumeData, *wardrobe, *costume);
    if (!outcome.changed) return;
    // A second drop during the smoke cancels the first drop's pending celebration, so only the
    // latest item gets its sound, animation and particles.
    StopRoutine(m_SmokeRoutine);
    m_SmokeRoutine = StartRoutine(SmokeRoutine(costume));
    dressupElement.WearByCharacter();
    Apply(std::move(outcome));
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, TypeName(m_CharacterType),
                                           ToString(costume->MainCostumeType), ToString(costume->SubCostumeType));
}

// The three lists run in parallel: two returned items give two costumes, two parts and two
// positions, matched by index. The event is sent even when they are empty, as when a part goes
// onto a bare body, but the sound needs at least one item and plays once however many come off.
// The look is rebuilt after the list is replaced, since ApplySkinsToCharacter reads the list.
void CharacterBehavior::Apply(WearingOutcome outcome) {
    std::vector<CostumeType> costumes;
    std::vector<CostumePartType> parts;
    std::vector<Engine::Vector3> positions;
    for (const HangerReturn& item : outcome.backToHangers) {
        costumes.push_back(item.costume);
        parts.push_back(item.part);
        positions.push_back(GetRemovingCostumePlace(item.from));
    }
    RemoveCostumePartsEvent::Trigger(costumes, parts, positions);
    // Heard over the new part's drop: what came off flies back to its hanger.
    if (!costumes.empty()) Corvane::Sound::Play(AudioClipName::CostumeOffSFX);
    m_MyCurrentCostumeData = std::move(outcome.costume);
    ApplySkinsToCharacter();
}

// An entry of that part is not enough; it must also pass IsWorn, the same test that decides what
// the hangers are told at the start.
bool CharacterBehavior::IsCurrentlyWearCostume(CostumePartType type) const {
    return std::any_of(m_MyCurrentCostumeData.begin(), m_MyCurrentCostumeData.end(),
                       [type](const CostumeDataPtr& e) { return e->SubCostumeType == type && IsWorn(*e); });
}

// Takes the first place of that type that has a transform. When none is set it logs an error and
// gives the origin, so Apply still gets one position for each item and its lists stay equally
// long.
Engine::Vector3 CharacterBehavior::GetRemovingCostumePlace(CostumeRemovingPlaceType type) const {
    for (const CostumeRemovingPlaceData& place : m_CostumeRemovingPlaceDatas)
        if (place.CostumeRemovingPlaceType == type && place.CostumeRemovingPlace)
            return place.CostumeRemovingPlace->Position();
    Engine::Log::Error("GetRemovingCostumePlace : " + std::string(ToString(type)));
    return {0, 0, 0};
}

// Taking off runs through the same Apply as putting on, but without smoke or celebration. A tap on
// a part the rules leave alone ends before the event and the progress report.
void CharacterBehavior::RemoveTappedPart(CostumePartType tappedPart) {
    if (!m_CharacterData) return;
    const CharacterDressupData* wardrobe = m_CharacterData->GetDressupData(m_CharacterType);
    if (!wardrobe) return;
    WearingOutcome outcome = CostumeWearingRules::TakeOff(m_MyCurrentCostumeData, *wardrobe, tappedPart);
    if (!outcome.changed) return;
    Apply(std::move(outcome));
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, TypeName(m_CharacterType),
                                           Services::AnalyticsHelper::COSTUME_REMOVED);
}

// Only the main costume counts, so a superhero's shoes alone already bring the superhero animation
// and particles.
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

// Time is counted only in Default; other states pause the count rather than clear it, and
// PlayRandomAnimation sets it back to 0 at its end. It also runs during the tutorial, so after 9 s
// in Default the boredom starts on the first Default frame once the tutorial is done. Changing the
// state to Inactive keeps this from firing again on the next frame.
void CharacterBehavior::Update() {
    if (m_AnimationState == AnimationState::Default) m_InactiveTime += Engine::Time::DeltaTime();
    if (TutorialDone() && m_AnimationState == AnimationState::Default && m_InactiveTime >= INACTIVE_DETECTION_DURATION)
        PlayAnimation(AnimationState::Inactive, AnimationClipName::None);
}

// The state changes even when there is nothing to play: without animation data the record stays
// empty and sequential, which starts no routine. Both routines are stopped first, otherwise an
// older one could wake later and replace the new clip or force the state back to Default. The clip
// name matters only for PlayByName.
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
    case AnimationType::PlayByName: m_SingleRoutine = StartRoutine(PlayAnimationByClipName(animationClipName)); break;
    }
}

// The clip is set without looping, so repetition is left to the routines that wait for the
// returned duration. They test for a negative value and end, which leaves the state as it was
// instead of returning to Default.
float CharacterBehavior::PlayClip(AnimationClipName clip) {
    if (!m_SkeletonAnimation || !m_SkeletonAnimation->GetAnimationState()) return -1;
    const std::string name(ToString(clip));
    auto entry = m_SkeletonAnimation->GetAnimationState()->SetAnimation(0, name, false);
    if (!entry) return -1;
    if (name == TAP_ANIMATION) Corvane::Sound::Play(AudioClipName::BabyKickSFX);
    return entry->AnimationDuration();
}

// The clips are taken by value because the caller's record is gone by the time the wait ends; the
// coroutine keeps its own copy. After the last clip it starts a fresh routine with the same list,
// so clips of 2 s and 3 s repeat every 5 s until PlayAnimation stops them. A refused clip ends the
// whole loop, which also prevents endless restarts without a wait.
Engine::Routine CharacterBehavior::PlayAllRepetativeAnimations(std::vector<AnimationClipName> clips) {
    for (AnimationClipName clip : clips) {
        const float duration = PlayClip(clip);
        if (duration < 0) co_return;
        co_await Engine::WaitForSeconds{duration};
    }
    m_SequenceRoutine = StartRoutine(PlayAllRepetativeAnimations(clips));
}

// The list must not be empty, which PlayAnimation checks. The upper bound has to be exclusive, as
// the index is used unchecked: three clips allow 0, 1 and 2.
Engine::Routine CharacterBehavior::PlayRandomAnimation(std::vector<AnimationClipName> clips) {
    const int index = Engine::Random::Range(0, static_cast<int>(clips.size()));
    const float duration = PlayClip(clips[static_cast<size_t>(index)]);
    if (duration < 0) co_return;
    co_await Engine::WaitForSeconds{duration};
    m_InactiveTime = 0;
    // This has to stay the last step, because PlayAnimation stops m_SingleRoutine, which is this
    // very routine.
    PlayAnimation(AnimationState::Default, AnimationClipName::None);
}

// Goes back to Default like PlayRandomAnimation but leaves m_InactiveTime as it is, so a count of
// 4 s goes on from 4 afterwards.
Engine::Routine CharacterBehavior::PlayAnimationByClipName(AnimationClipName clip) {
    const float duration = PlayClip(clip);
    if (duration < 0) co_return;
    co_await Engine::WaitForSeconds{duration};
    PlayAnimation(AnimationState::Default, AnimationClipName::None);
}

// Taps are enabled in any case, but general interaction only when the tutorial is done; during the
// tutorial it stays as the scene has it.
Engine::Routine CharacterBehavior::StartInteractionForAll() {
    co_await Engine::WaitForSeconds{0.1f};
    if (TutorialDone()) EnableInteraction::Trigger(true);
    EnableTapForCharacter::Trigger(true);
    PlayAnimation(AnimationState::Default, AnimationClipName::None);
}

// The event's name is itself the key of the voice line, so names in the rig's data and in the
// sound data must match. Events from an entry that has already completed are ignored.
void CharacterBehavior::OnAnimationTriggered(Engine::Skeleton::TrackEntry& entry,
                                             const Engine::Skeleton::EventData& event) {
    if (entry.IsComplete()) return;
    Engine::Log::Info(event.name);
    Corvane::Sound::Say(event.name);
}

// The costume pointer is taken by value so that the coroutine has its own across the wait. Only
// the first Smoke system with a particle system is used, and its duration sets the delay; without
// one the delay is 0 and the celebration follows with no smoke.
Engine::Routine CharacterBehavior::SmokeRoutine(CostumeDataPtr costume) {
    StopAllParticleEffects();
    float duration = 0;
    for (const ParticleEffectsData& effect : m_ParticleEffectsData) {
        if (effect.ParticleEffectType != ParticleEffectType::Smoke || !effect.ParticleSystem) continue;
        Corvane::Sound::Play(AudioClipName::SmokeParticleSFX);
        effect.ParticleSystem->Play();
        duration = effect.ParticleSystem->Duration();
        break;
    }
    co_await Engine::WaitForSeconds{duration};
    PlayCostumeSFX(*costume);
    PlayCostumeDroppedAnimation(*costume);
    PlayCostumeDroppedParticles(*costume);
}

// Parts not listed, such as a dress, a hoodie or a pant, get no drop sound here.
void CharacterBehavior::PlayCostumeSFX(const CostumeData& costume) {
    switch (costume.SubCostumeType) {
    case CostumePartType::Jumpsuit:
    case CostumePartType::Shirt: Corvane::Sound::Play(AudioClipName::DropShirtJumpsuitSFX); break;
    case CostumePartType::Shoes: Corvane::Sound::Play(AudioClipName::DropShoesSFX); break;
    case CostumePartType::Hat: Corvane::Sound::Play(AudioClipName::DropHatSFX); break;
    case CostumePartType::EyeMask: Corvane::Sound::Play(AudioClipName::DropEyePatchSFX); break;
    default: break;
    }
}

// During the tutorial only this step is left out; SmokeRoutine still plays the drop's sound and
// particles.
void CharacterBehavior::PlayCostumeDroppedAnimation(const CostumeData& costume) {
    if (!TutorialDone()) return;
    PlayAnimation(IsSuperHero(costume) ? AnimationState::DropSuperHeroCostume : AnimationState::DropAnyCostume,
                  AnimationClipName::None);
}

void CharacterBehavior::PlayCostumeDroppedParticles(const CostumeData& costume) {
    if (IsSuperHero(costume)) {
        PlayParticleEffects({ParticleEffectType::Shine2, ParticleEffectType::Flash});
    } else {
        // The draw is 0 or 1, so bats and ghost are equally likely; exactly one of them joins
        // Shine1.
        const bool bats = Engine::Random::Range(0, 2) == 0;
        PlayParticleEffects({ParticleEffectType::Shine1, bats ? ParticleEffectType::Bats : ParticleEffectType::Ghost});
    }
}

// Everything still running, the smoke included, is stopped first. For each kind all matching
// systems play, unlike the smoke, where the first is enough. The sound belongs to a system that
// really plays: a kind without one stays silent, and two Bats systems would ask for the sound
// twice.
void CharacterBehavior::PlayParticleEffects(const std::vector<ParticleEffectType>& particleEffectTypes) {
    StopAllParticleEffects();
    for (ParticleEffectType kind : particleEffectTypes) {
        for (const ParticleEffectsData& effect : m_ParticleEffectsData) {
            if (effect.ParticleEffectType != kind || !effect.ParticleSystem) continue;
            if (kind == ParticleEffectType::Bats) Corvane::Sound::Play(AudioClipName::BatParticleSFX);
            if (kind == ParticleEffectType::Ghost) Corvane::Sound::Play(AudioClipName::GhostParticleSFX);
            if (kind == ParticleEffectType::Flash) Corvane::Sound::Play(AudioClipName::SuperheroParticlesSFX);
            effect.ParticleSystem->Play();
        }
    }
}

void CharacterBehavior::StopAllParticleEffects() {
    for (const ParticleEffectsData& effect : m_ParticleEffectsData)
        if (effect.ParticleSystem) effect.ParticleSystem->Stop();
}

void CharacterBehavior::OnSmokePlay() {
    for (const ParticleEffectsData& effect : m_ParticleEffectsData)
        if (effect.ParticleEffectType == ParticleEffectType::Smoke && effect.ParticleSystem) {
            effect.ParticleSystem->Play();
            return;
        }
}

// Before the tutorial is done a tap neither animates nor undresses. After it, parts without a tap
// animation, such as a hat or a dress, can still come off, because the removal follows the switch
// for every part. It does not wait for the animation to end.
void CharacterBehavior::OnEvent(DetectBodyPart record) {
    if (!TutorialDone()) return;
    switch (record.CharacterBodyPart) {
    case CostumePartType::Shoes:
    case CostumePartType::Pant: PlayAnimation(AnimationState::LowerBodyTap, AnimationClipName::None); break;
    case CostumePartType::EyeMask:
    case CostumePartType::Shirt: PlayAnimation(AnimationState::UpperBodyTap, AnimationClipName::None); break;
    default: break;
    }
    RemoveTappedPart(record.CharacterBodyPart);
}

// Switches the collider on the character's own object; the body-part colliders enabled in Setup
// are separate and stay as they are.
void CharacterBehavior::OnEvent(EnableCharacterCollider record) {
    if (m_Collider) m_Collider->SetEnabled(record.Enable);
}

// Plays without asking TutorialDone, unlike a real tap, since it has to work while the tutorial is
// still open.
void CharacterBehavior::OnEvent(StartDressUpTutorial) {
    PlayAnimation(AnimationState::UpperBodyTap, AnimationClipName::None);
}

void CharacterBehavior::OnEvent(PlayCharacterAnimation record) {
    PlayAnimation(record.AnimationState, record.AnimationClipName);
}

// The flag lets taps and boredom start at once, without depending on the stored completion being
// up to date. The save keeps the costume put on during the tutorial even if the back button is not
// used.
void CharacterBehavior::OnEvent(CompleteDressUpTutorial) {
    m_TutorialCompletedThisVisit = true;
    SaveCurrentCostumeData();
}

bool CharacterBehavior::TutorialDone() const {
    return m_TutorialCompletedThisVisit || GameDataContainer::IsDressUpTutorialCompleted();
}

} // namespace Mooncap::Character
