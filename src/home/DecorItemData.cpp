/*
 * Turns a decoration's settings into animation and sound. Animation requests go through Play,
 * which puts them on track 0 in place of the current one; the sound is chosen by ElementType. The
 * two timed sequences are coroutines that use this object after their wait, so it must outlive
 * them at the same address.
 */
#include "home/DecorItemData.h"

#include <algorithm>

#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Mooncap::Home {

void DecorItemData::Play(const std::string& name, bool loop) {
    if (!SkeletonAnimation || name.empty()) return;
    if (Engine::Skeleton::AnimationState* state = SkeletonAnimation->GetAnimationState())
        state->SetAnimation(0, name, loop);
}

bool DecorItemData::ConsistClickAnimation(const std::string& name) const {
    return std::find(ClickAnimations.begin(), ClickAnimations.end(), name) != ClickAnimations.end();
}

void DecorItemData::PlayClickAnimation(bool loop) {
    if (ClickAnimations.empty()) return;
    Play(ClickAnimations.front(), loop);
    using Mooncap::AudioClipNames::AudioClipName;
    // The sound does not depend on Play having found a skeleton, only on the click list not being
    // empty.
    if (ElementType == DecoreElement::Ghost) Corvane::Sound::Play(AudioClipName::GhostSFX);
    if (ElementType == DecoreElement::Skull) Corvane::Sound::Play(AudioClipName::SkullSFX);
    if (ElementType == DecoreElement::Stage) Corvane::Sound::Play(AudioClipName::StageSFX);
}

void DecorItemData::PlayRandomClickAnimation() {
    if (ClickAnimations.empty()) return;
    // The upper bound must be exclusive: three names give index 0, 1 or 2.
    const std::string& name =
        ClickAnimations[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(ClickAnimations.size())))];
    Play(name, false);
    if (ElementType != DecoreElement::Pumpkin) return;
    using Mooncap::AudioClipNames::AudioClipName;
    if (name == PUMPKIN_DOUBLE_JUMP_ANIMATION) Corvane::Sound::Play(AudioClipName::PumpkinDoubleJumpJumpSFX);
    if (name == PUMPKIN_LONG_JUMP_ANIMATION) Corvane::Sound::Play(AudioClipName::PumpkLongJumpJumpSFX);
}

void DecorItemData::PlayIdleAnimation() { Play(IdleAnimation, true); }

void DecorItemData::PlayClickAnimationForSomeTime(Engine::Component& owner) {
    owner.StartRoutine(PlayAnimationForSomeTime());
}

void DecorItemData::PlayDanceAnimation() { Play(DanceAnimation, false); }

Engine::Routine DecorItemData::StartDanceAnimation() {
    co_await Engine::WaitForSeconds{Engine::Random::Range(0.0f, 1.0f)};
    PlayDanceAnimation();
}

// Looping lets the timer, not the clip's length, decide the end: a 1 s clip with a time of 3 s
// runs three times before the idle takes over.
Engine::Routine DecorItemData::PlayAnimationForSomeTime() {
    PlayClickAnimation(true);
    co_await Engine::WaitForSeconds{TimeForClickAnimation};
    PlayIdleAnimation();
}

} // namespace Mooncap::Home
