/*
 * Runs the home screen's timed dance party. A tap starts one coroutine that animates the jukebox,
 * fades the background music out, announces the start to listeners, plays the dance tune and
 * particles, waits out the duration and then undoes it all in turn. Music fades run as a separate
 * coroutine whose handle is shared, so that a new fade replaces the old one.
 */
#include "home/JukeBox.h"

#include <utility>

#include "core/events/JukeboxEvents.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "home/MainMenuHUDManager.h"

namespace Mooncap::Home {

using Mooncap::AudioClipNames::AudioClipName;

JukeBox::JukeBox(Settings settings, Engine::Skeleton::SkeletonAnimation* skeletonAnimation,
                 MainMenuHUDManager* mainMenuHUDManager,
                 std::vector<Engine::Anim::ParticleSystem*> danceParticleEffects)
    : m_SkeletonAnimation(skeletonAnimation), m_MainMenuHUDManager(mainMenuHUDManager),
      m_DanceAnimation(std::move(settings.danceAnimation)), m_IdleAnimation(std::move(settings.idleAnimation)),
      m_DanceParticleEffects(std::move(danceParticleEffects)), m_Dances(std::move(settings.dances)) {}

void JukeBox::Start() {
    m_IsTapable = true;
    StopDanceParticleEffect();
}

void JukeBox::OnTap(Engine::Vector3) {
    // Without a HUD manager no popup is assumed to be open, and the tap counts.
    if (m_MainMenuHUDManager && m_MainMenuHUDManager->IsAnyPopupOpned()) return;
    StartRoutine(StartDance());
}

Engine::Routine JukeBox::StartDance() {
    m_IsJukeboxOn = true;
    // Stays false for the whole party, so a caller that checks IsTapable cannot start a second,
    // overlapping one.
    m_IsTapable = false;
    StartDancing();
    FadeOutBackgroundMusic();
    Corvane::Jukebox::Events::JukeboxStarted::Trigger(RandomDances());
    Engine::Log::Info("JukeboxStarted");
    Corvane::Sound::Play(AudioClipName::HalloweenDance);
    PlayDanceParticleEffect();
    float elapsed = 0;
    // The two waits make each pass span one frame, so a frame's delta is added once.
    while (true) {
        co_await Engine::EndOfFrame{};
        elapsed += Engine::Time::DeltaTime();
        if (elapsed > JUKEBOX_DANCE_DURATION) break;
        co_await Engine::NextFrame{};
    }
    FadeInBackgroundMusic();
    m_IsJukeboxOn = false;
    m_IsTapable = true;
    // Triggered after both flags are restored, so a listener that asks the jukebox already sees it
    // off and tappable.
    Corvane::Jukebox::Events::JukeboxStopped::Trigger();
    Engine::Log::Info("JukeboxStopped");
    PlayIdleAnimation();
}

void JukeBox::StartDancing() {
    if (m_SkeletonAnimation && m_SkeletonAnimation->GetAnimationState() && !m_DanceAnimation.empty())
        m_SkeletonAnimation->GetAnimationState()->SetAnimation(0, m_DanceAnimation, true);
}

void JukeBox::PlayIdleAnimation() {
    if (m_SkeletonAnimation && m_SkeletonAnimation->GetAnimationState() && !m_IdleAnimation.empty())
        m_SkeletonAnimation->GetAnimationState()->SetAnimation(0, m_IdleAnimation, true);
}

void JukeBox::PlayDanceParticleEffect() {
    // Effects still running are stopped first, so that they begin together with the others.
    StopDanceParticleEffect();
    for (Engine::Anim::ParticleSystem* effect : m_DanceParticleEffects)
        if (effect) effect->Play();
}

void JukeBox::StopDanceParticleEffect() {
    for (Engine::Anim::ParticleSystem* effect : m_DanceParticleEffects)
        if (effect && effect->IsPlaying()) effect->Stop();
}

// Shuffles m_Dances in place and returns that same list, not a copy. Each position swaps with
// itself or a later one: with three dances, i = 0 draws from 0 to 2, i = 1 from 1 to 2, and i = 2
// stays. An empty list comes back empty.
std::vector<std::string>& JukeBox::RandomDances() {
    const int n = static_cast<int>(m_Dances.size());
    for (int i = 0; i < n; ++i) {
        const int j = Engine::Random::Range(i, n);
        std::swap(m_Dances[static_cast<size_t>(i)], m_Dances[static_cast<size_t>(j)]);
    }
    return m_Dances;
}

void JukeBox::FadeOutBackgroundMusic() {
    // Two live fades would both write the music volume each frame, so the previous one ends here.
    StopRoutine(m_MusicFade);
    m_MusicFade = StartRoutine(FadeOutMusic());
}

void JukeBox::FadeInBackgroundMusic() {
    StopRoutine(m_MusicFade);
    m_MusicFade = StartRoutine(FadeInMusic());
}

Engine::Routine JukeBox::FadeOutMusic() { return FadeMusic(AudioClipName::MainSceneBGVolume, 0); }

Engine::Routine JukeBox::FadeInMusic() { return FadeMusic(0, AudioClipName::MainSceneBGVolume); }

// Linear in elapsed time: a quarter of the way through a fade from v to 0, the volume is 0.75 v.
Engine::Routine JukeBox::FadeMusic(float from, float to) {
    float elapsed = 0;
    while (elapsed <= MUSIC_FADE_IN_OUT_TIME) {
        Corvane::Sound::SetMusicVolume(from + (to - from) * (elapsed / MUSIC_FADE_IN_OUT_TIME));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::EndOfFrame{};
    }
    // Frame steps rarely land exactly on the end of the fade, so the target is set outright.
    Corvane::Sound::SetMusicVolume(to);
    m_MusicFade = {};
}

} // namespace Mooncap::Home
