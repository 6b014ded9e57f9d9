/*
 * Plays a figure's idle and tap animations on the same track, so that each replaces the other. An
 * interaction event makes the figure tapable, a tap closes it again and starts the reaction, and a
 * routine returns it to idle and reopens it once the reaction time is over.
 */
#include "dressup/LiveElements.h"

#include "core/events/EventRegister.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/Random.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"

namespace Mooncap::Elements {

using AudioClipNames::AudioClipName;
using Corvane::Dressup::Events::EnableInteraction;
using Corvane::EventsManager::EventRegister;

void LiveElements::OnEnable() { EventRegister::EventStartListening<EnableInteraction>(this); }
void LiveElements::OnDisable() { EventRegister::EventStopListening<EnableInteraction>(this); }

void LiveElements::Start() {
    m_SkeletonAnimation = GetComponent<Engine::Skeleton::SkeletonAnimation>();
    StartRoutine(StartIdle());
}

Engine::Routine LiveElements::StartIdle() {
    // The random wait keeps several figures from idling in step with each other.
    co_await Engine::WaitForSeconds{Engine::Random::Range(0.0f, 1.0f)};
    if (m_SkeletonAnimation && m_SkeletonAnimation->GetAnimationState())
        m_SkeletonAnimation->GetAnimationState()->SetAnimation(0, m_Settings.idleAnimation, true);
}

// Whatever the record says: figures may be tapped from the first record on, during the tutorial too.
void LiveElements::OnEvent(EnableInteraction) { m_IsTapable = true; }

void LiveElements::OnTap(Engine::Vector3) {
    // Closed before anything else, so a tap during the reaction finds IsTapable false. OnTap does
    // not test the flag itself; callers have to ask first.
    m_IsTapable = false;
    auto* state = m_SkeletonAnimation ? m_SkeletonAnimation->GetAnimationState() : nullptr;
    if (!state) return;
    float reaction = 0;
    // The spider's animation plays once, so its own length is the reaction time. The other types
    // loop theirs for a random time, between 1 and 2 seconds with the default settings, and
    // BackToIdle cuts the loop off.
    if (m_Settings.elementType == LiveElementType::Spider) {
        m_TrackEntry = state->SetAnimation(0, m_Settings.tapAnimation, false);
        if (!m_TrackEntry) return; // refused: untappable until the next EnableInteraction
        reaction = m_TrackEntry->AnimationDuration();
        Corvane::Sound::Play(AudioClipName::TapOnSpiderSFX);
    } else {
        reaction = Engine::Random::Range(m_Settings.minAnimationTimeRange, m_Settings.maxAnimationTimeRange);
        if (!state->SetAnimation(0, m_Settings.tapAnimation, true)) return;
    }
    if (m_Settings.elementType == LiveElementType::SinglePumpkin) Corvane::Sound::Play(AudioClipName::PumpkinSFX);
    if (m_Settings.elementType == LiveElementType::DoublePumpkin) Corvane::Sound::Play(AudioClipName::DoublePumpkinSFX);
    if (m_Settings.elementType == LiveElementType::Ghost)
        Corvane::Sound::Play(AudioClipName::GhostSFX); // as the home ghosts
    m_ReactionRoutine = StartRoutine(BackToIdle(reaction));
}

Engine::Routine LiveElements::BackToIdle(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    if (m_SkeletonAnimation && m_SkeletonAnimation->GetAnimationState())
        m_SkeletonAnimation->GetAnimationState()->SetAnimation(0, m_Settings.idleAnimation, true);
    // The figure becomes tapable again even when there was no skeleton to set back to idle.
    m_IsTapable = true;
}

} // namespace Mooncap::Elements
