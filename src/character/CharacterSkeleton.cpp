/*
 * Drives one rig through a cycle of animations on track 0. Start caches the skeleton, dresses it,
 * subscribes to the animation state and starts the idle routine, in that order. From then on
 * AnimationComplete keeps things moving: whenever an animation other than the idle ends, it starts
 * the next dance or a new idle sequence, depending on m_IsJukeboxStarted. Taps and jukebox events
 * break into the cycle by stopping the idle routine and playing something else, whose completion
 * leads back into it.
 */
#include "character/CharacterSkeleton.h"

#include "character/CharacterData.h"
#include "core/events/EventRegister.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Material.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"
#include "paint/catalogue/PaintData.h"

namespace Mooncap::Managers {

using Corvane::EventsManager::EventRegister;
using Corvane::Jukebox::Events::JukeboxStarted;
using Corvane::Jukebox::Events::JukeboxStopped;
using Mooncap::AudioClipNames::AudioClipName;

// The raw skeletonAnimation pointer is not owned and may be null; each use checks it, so the
// component then simply plays nothing.
CharacterSkeleton::CharacterSkeleton(Settings settings, PopupQuery isAnyPopupOpen,
                                     std::shared_ptr<Character::CharacterData> characterData,
                                     std::shared_ptr<const Paint::PaintData> paintData,
                                     Engine::Skeleton::SkeletonAnimation* skeletonAnimation,
                                     std::shared_ptr<const Engine::Skeleton::Material> sourceMaterial)
    : m_Settings(std::move(settings)), m_IsAnyPopupOpen(std::move(isAnyPopupOpen)),
      m_CharacterData(std::move(characterData)), m_PaintData(std::move(paintData)),
      m_SkeletonAnimation(skeletonAnimation), m_SourceMaterial(std::move(sourceMaterial)) {}

void CharacterSkeleton::Start() {
    InitSkeletonData();
    // Needs the m_Skeleton that InitSkeletonData has just set; with it null nothing is dressed.
    ApplySkinsToCharacter();
    if (Engine::Skeleton::AnimationState* state =
            m_SkeletonAnimation ? m_SkeletonAnimation->GetAnimationState() : nullptr) {
        // Both callbacks capture this, so their ids are kept for OnDestroy to unsubscribe before
        // the object goes away.
        m_CompleteSubscription =
            state->SubscribeComplete([this](Engine::Skeleton::TrackEntry& e) { AnimationComplete(e); });
        m_EventSubscription = state->SubscribeEvent(
            [this](Engine::Skeleton::TrackEntry& e, const Engine::Skeleton::EventData& d) { HandleEvent(e, d); });
    }
    StartIdleSequence();
}

void CharacterSkeleton::OnDestroy() {
    if (Engine::Skeleton::AnimationState* state =
            m_SkeletonAnimation ? m_SkeletonAnimation->GetAnimationState() : nullptr) {
        state->Unsubscribe(m_CompleteSubscription);
        state->Unsubscribe(m_EventSubscription);
    }
}

void CharacterSkeleton::OnEnable() {
    EventRegister::EventStartListening<JukeboxStarted>(this);
    EventRegister::EventStartListening<JukeboxStopped>(this);
}

void CharacterSkeleton::OnDisable() {
    EventRegister::EventStopListening<JukeboxStarted>(this);
    EventRegister::EventStopListening<JukeboxStopped>(this);
}

void CharacterSkeleton::InitSkeletonData() {
    m_Skeleton = m_SkeletonAnimation ? m_SkeletonAnimation->GetSkeleton() : nullptr;
    m_SkeletonData = m_Skeleton ? m_Skeleton->SharedData() : nullptr;
    m_FaceMaskSlot = m_CharacterData ? m_CharacterData->GetCharacterFaceMaskSlot(m_Settings.characterType) : "";
}

void CharacterSkeleton::ApplySkinsToCharacter() {
    if (!m_Skeleton || !m_CharacterData) return;
    Character::CharacterLook::Sources sources;
    sources.characterType = m_Settings.characterType;
    sources.characters = m_CharacterData.get();
    sources.paint = m_PaintData.get();
    sources.sourceMaterial = m_SourceMaterial.get();
    sources.noPaintedFaceLine = "Painted sprite null";
    const auto costume = m_CharacterData->GetCurrentCoustumeData(m_Settings.characterType);
    // A character with no current costume data is still passed through Apply, with an empty list.
    m_Look.Apply(*m_Skeleton, sources, costume.value_or(Character::CostumeDataList{}));
}

void CharacterSkeleton::HideSolt(const std::string& slot, bool hideSlot) {
    if (m_Skeleton) Character::CharacterLook::HideSlot(*m_Skeleton, slot, hideSlot);
}

void CharacterSkeleton::HideSlots(const std::vector<std::string>& slots, bool hideSlot) {
    for (const std::string& slot : slots) HideSolt(slot, hideSlot);
}

// Everything plays on track 0, so a new animation replaces the one showing instead of blending
// over it.
void CharacterSkeleton::Play(const std::string& name, bool loop) {
    if (Engine::Skeleton::AnimationState* state =
            m_SkeletonAnimation ? m_SkeletonAnimation->GetAnimationState() : nullptr)
        state->SetAnimation(0, name, loop);
}

// Gives 0 for a name the rig lacks, which makes the idle routine's wait zero seconds long.
float CharacterSkeleton::DurationOf(const std::string& name) const {
    const Engine::Skeleton::Animation* animation = m_SkeletonData ? m_SkeletonData->FindAnimation(name) : nullptr;
    return animation ? animation->Duration() : 0.0f;
}

void CharacterSkeleton::StopIdleSequence() { StopRoutine(m_IdleSequence); }

void CharacterSkeleton::StartIdleSequence() {
    // Cancels a sequence still waiting, so that two routines never compete to play the blink.
    StopIdleSequence();
    m_IdleSequence = StartRoutine(IdleSequence());
}

Engine::Routine CharacterSkeleton::IdleSequence() {
    m_IsTapable = true;
    const int loops = Engine::Random::Range(2, 7); // 2 to 6 loops of the idle before each blink
    Play(m_Settings.idleAnimation, true);
    // The looping idle has no end of its own, so the wait sets its length: 3 loops of a 2 second
    // idle give 6 seconds.
    co_await Engine::WaitForSeconds{static_cast<float>(loops) * DurationOf(m_Settings.idleAnimation)};
    Play(m_Settings.idleBlinkAnimation, false);
    co_await Engine::WaitForSeconds{DurationOf(m_Settings.idleBlinkAnimation)};
    // Only clears the handle; the next round is started by AnimationComplete when the blink ends.
    m_IdleSequence = {};
}

void CharacterSkeleton::AnimationComplete(Engine::Skeleton::TrackEntry& entry) {
    // Completions of the looping idle are ignored, because restarting on them would cancel the
    // wait each time and the blink would never be reached.
    if (entry.AnimationName() == m_Settings.idleAnimation) return;
    if (m_IsJukeboxStarted)
        StartDance();
    else
        StartIdleSequence();
}

void CharacterSkeleton::OnTap(Engine::Vector3) {
    if (m_IsAnyPopupOpen && m_IsAnyPopupOpen()) return;
    if (m_Settings.randomAnimationOnTap.empty()) return;
    // IdleSequence sets this back to true once the character idles again.
    m_IsTapable = false;
    // Without this the pending blink could cut into the tap animation.
    StopIdleSequence();
    const auto& list = m_Settings.randomAnimationOnTap;
    // The upper bound is exclusive, so a list of 3 gives index 0, 1 or 2.
    const std::string& name = list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    Play(name, false);
    if (name == HAPPY_JUMP_ANIMATION) Corvane::Sound::Play(AudioClipName::BabyJumpSFX);
    if (name == TAP_ANIMATION) Corvane::Sound::Play(AudioClipName::BabyKickSFX);
}

void CharacterSkeleton::HandleEvent(Engine::Skeleton::TrackEntry& entry, const Engine::Skeleton::EventData& event) {
    if (entry.AnimationName() != m_Settings.hiAnimation) return;
    Corvane::Sound::Say(event.name);
}

void CharacterSkeleton::OnEvent(JukeboxStarted record) {
    m_IsTapable = false;
    m_IsJukeboxStarted = true;
    m_CurrentDance = 0;
    StopIdleSequence();
    Dances = record.Dances;
    StartDance();
}

void CharacterSkeleton::StartDance() {
    if (!Dances || Dances->empty()) {
        StartIdleSequence();
        return;
    }
    // m_CurrentDance is the index of the next dance: with 3 dances it reaches 3 after the last one
    // and wraps to 0 here.
    if (m_CurrentDance >= static_cast<int>(Dances->size())) m_CurrentDance = 0;
    Play((*Dances)[static_cast<size_t>(m_CurrentDance)], false);
    ++m_CurrentDance;
}

void CharacterSkeleton::OnEvent(JukeboxStopped) {
    m_IsTapable = true;
    m_IsJukeboxStarted = false;
    StartIdleSequence();
}

} // namespace Mooncap::Managers
