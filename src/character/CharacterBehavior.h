#pragma once
#include <memory>
#include <string>
#include <vector>

#include "character/AnimationClipName.h"
#include "character/AnimationState.h"
#include "character/CharacterAnimationData.h"
#include "character/CharacterLook.h"
#include "character/CharacterType.h"
#include "character/CostumeData.h"
#include "character/CostumeRemovingPlaceData.h"
#include "character/CostumeWearingRules.h"
#include "character/DressupItemData.h"
#include "character/ParticleEffectType.h"
#include "core/StaticAction.h"
#include "core/events/DressupEvents.h"
#include "core/events/EventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {
class Collider2D;
}
namespace Engine::Skeleton {
class Skeleton;
class SkeletonAnimation;
class SkeletonData;
struct EventData;
class TrackEntry;
} // namespace Engine::Skeleton
namespace Mooncap::Paint {
class PaintData;
}

namespace Mooncap::Character {

class CharacterData;

// The dress-up character: the rig on each character's template. Setup builds its look from the catalogue's
// current costume (composed and repacked by CharacterLook), tells the scene which items it already wears, then
// keeps it alive: animation lists per situation, tap reactions, boredom after 7 s, the celebration after a
// drop (smoke, then sound, animation and particles) and voice-overs named by animation events. The wearing
// rules (CostumeWearingRules: what a dropped item displaces, companions, undergarments, taking a tapped part
// off) decide its working copy of the costume, which reaches the catalogue and storage only through the save on the scene's
// back path or at the end of the tutorial.
class CharacterBehavior
    : public Engine::Component,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::DetectBodyPart>,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::EnableCharacterCollider>,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::StartDressUpTutorial>,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::PlayCharacterAnimation>,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::CompleteDressUpTutorial> {
public:
    static constexpr float INACTIVE_DETECTION_DURATION = 7.0f; // seconds in Default before boredom
    static constexpr const char* TAP_ANIMATION = "Tap";

    // What the character template sets; the catalogues default to the run's shared ones at Setup.
    void SetCatalogues(std::shared_ptr<CharacterData> characters, std::shared_ptr<const Paint::PaintData> paint,
                       const CharacterAnimationData* animations);
    void SetRemovingPlaces(std::vector<CostumeRemovingPlaceData> places) {
        m_CostumeRemovingPlaceDatas = std::move(places);
    }
    void SetParticleEffects(std::vector<ParticleEffectsData> effects) { m_ParticleEffectsData = std::move(effects); }

    // Once, right after the rig was created in the scene. None leaves the rig as the template shows it.
    void Setup(CharacterType characterType);
    // Rebuilds the whole look from the working costume and the saved face paint.
    void ApplySkinsToCharacter();
    // A costume item released over the character: puts its part on (nothing changes when the catalogue has
    // no such part).
    void OnDressupItemEnter(Elements::IDressupItem& dressupElement);
    // ElectroBaby, FireBaby, IceBaby, RoboBaby, WonderBaby, BatMan and SuperMan.
    static bool IsSuperHero(const CostumeData& costumeData);

    void OnEvent(Corvane::Dressup::Events::DetectBodyPart record) override;
    void OnEvent(Corvane::Dressup::Events::EnableCharacterCollider record) override;
    void OnEvent(Corvane::Dressup::Events::StartDressUpTutorial record) override;
    void OnEvent(Corvane::Dressup::Events::PlayCharacterAnimation record) override;
    void OnEvent(Corvane::Dressup::Events::CompleteDressUpTutorial record) override;

    // Plays the first Smoke system, without a sound (for scene or animation callbacks).
    void OnSmokePlay();

    // For tests and tools.
    CharacterType GetCharacterType() const { return m_CharacterType; }
    const CostumeDataList& CurrentCostume() const { return m_MyCurrentCostumeData; }
    Character::AnimationState CurrentAnimationState() const { return m_AnimationState; }
    float InactiveTime() const { return m_InactiveTime; }
    const CharacterLook& Look() const { return m_Look; }
    Engine::Collider2D* WholeBodyCollider() const { return m_Collider; }
    Engine::Skeleton::SkeletonAnimation* SkeletonAnimation() const { return m_SkeletonAnimation; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The look and the save of the costume.
    void SaveCurrentCostumeData();
    void DisableCurrentalyWearCostumes();
    // Puts the body-part box of a worn dress or hoodie in front of the shirt, trouser and hat boxes it
    // overlaps, and behind them otherwise, so a tap takes off what the child sees there.
    void OrderBodyPartsByWhatIsWorn();

    // The wearing rules' decisions (CostumeWearingRules) made true: hangers told, costume taken, look rebuilt.
    void Apply(WearingOutcome outcome);
    bool IsCurrentlyWearCostume(CostumePartType type) const;
    Engine::Vector3 GetRemovingCostumePlace(CostumeRemovingPlaceType type) const;
    void RemoveTappedPart(CostumePartType tappedPart);

    // Reactions.
    // Taps, drop animations and boredom wait for the tutorial: done before (stored), or in this visit (also
    // when the tutorial let a character without its costume straight into the wardrobe).
    bool TutorialDone() const;
    void PlayAnimation(Character::AnimationState animationState, AnimationClipName animationClipName);
    Engine::Routine PlayAllRepetativeAnimations(std::vector<AnimationClipName> clips);
    Engine::Routine PlayRandomAnimation(std::vector<AnimationClipName> clips);
    Engine::Routine PlayAnimationByClipName(AnimationClipName clip);
    Engine::Routine StartInteractionForAll();
    Engine::Routine SmokeRoutine(CostumeDataPtr costume);
    // Sets the clip on track 0 (with the kick sound for "Tap"); its duration, or a negative value when the
    // skeleton refused it.
    float PlayClip(AnimationClipName clip);
    void OnAnimationTriggered(Engine::Skeleton::TrackEntry& entry, const Engine::Skeleton::EventData& event);
    void PlayCostumeSFX(const CostumeData& costume);
    void PlayCostumeDroppedAnimation(const CostumeData& costume);
    void PlayCostumeDroppedParticles(const CostumeData& costume);
    void PlayParticleEffects(const std::vector<ParticleEffectType>& particleEffectTypes);
    void StopAllParticleEffects();

    CharacterType m_CharacterType = CharacterType::None;
    std::shared_ptr<CharacterData> m_CharacterData;
    std::shared_ptr<const Paint::PaintData> m_PaintData;
    const CharacterAnimationData* m_AnimationData = nullptr;
    Engine::Skeleton::SkeletonAnimation* m_SkeletonAnimation = nullptr;
    std::vector<ParticleEffectsData> m_ParticleEffectsData;
    std::vector<CostumeRemovingPlaceData> m_CostumeRemovingPlaceDatas;
    // Owns the runtime atlas and material of the last repack.
    CharacterLook m_Look;
    Character::AnimationState m_AnimationState = AnimationState::None;
    bool m_TutorialCompletedThisVisit = false;
    float m_InactiveTime = 0;
    Engine::Skeleton::Skeleton* m_Skeleton = nullptr;
    const Engine::Skeleton::SkeletonData* m_SkeletonData = nullptr;
    CostumeDataList m_MyCurrentCostumeData;
    Engine::RoutineHandle m_SequenceRoutine;
    Engine::RoutineHandle m_SingleRoutine;
    Engine::RoutineHandle m_SmokeRoutine;
    Engine::Collider2D* m_Collider = nullptr;
    Helper::StaticAction::Token m_BackButtonToken = 0;
    uint64_t m_EventSubscription = 0;
};

} // namespace Mooncap::Character
