/*
 * Forwards the game's sound requests to the sound manager, looking up SoundManager::Instance
 * afresh on each call, so no manager pointer is kept between calls. A voice-over's follow-up
 * travels as a Then, whose owner check is wrapped into the stored function itself, so whoever
 * calls it needs to know nothing of owners.
 */
#include "core/sound/Sound.h"

#include "engine/core/Assert.h"
#include "engine/core/WhileAlive.h"

namespace Corvane::Sound {

Then::Then(const Engine::Object* owner, std::function<void()> fn) {
    MOONCAP_ASSERT(owner && "a callback's owner is the component asking (Then::Unowned for one without)");
    // An empty fn stays unwrapped, so the Then still tests false and Say can tell there is nothing
    // to call.
    if (fn) m_Fn = Engine::WhileAlive(owner, std::move(fn));
}

Then Then::Unowned(std::function<void()> fn) {
    Then then;
    then.m_Fn = std::move(fn);
    return then;
}

void Then::operator()() const {
    // Calling an empty std::function would throw; this test lets Say run `then()` unchecked when
    // there is no manager.
    if (m_Fn) m_Fn();
}

float Play(const std::string& clip) {
    SoundManager* sound = SoundManager::Instance;
    return sound ? sound->PlaySFX(clip, false, 1.0f) : 0.0f;
}

void PlayLooping(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance) sound->PlaySFX(clip, true, 1.0f);
}

void StopPlaying(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance) sound->StopSFX(clip);
}

void Say(const std::string& line, Then then) {
    // An empty Then goes on as nullptr, not as a callable that does nothing.
    if (SoundManager* sound = SoundManager::Instance)
        sound->PlayVoiceOver(line, then ? SoundManager::Callback(std::move(then)) : nullptr, 1.0f);
    else
        then();
}

void Say(const std::vector<std::string>& lines, Then then) {
    if (SoundManager* sound = SoundManager::Instance)
        sound->PlayVoiceOver(lines, then ? SoundManager::Callback(std::move(then)) : nullptr, 1.0f);
    else
        then();
}

void SayOneOf(const std::vector<std::string>& lines) {
    if (SoundManager* sound = SoundManager::Instance) sound->PlayVoiceOverRandom(lines, nullptr, 1.0f);
}

void StopSaying() {
    if (SoundManager* sound = SoundManager::Instance) sound->Stop();
}

void PlayMusic(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance) sound->PlayBackGroundMusic(clip, 1.0f);
}

void SetMusicVolume(float volume) {
    if (SoundManager* sound = SoundManager::Instance) sound->SetBackGroundVolume(volume);
}

void Mute(SoundChannel channel, bool mute) {
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    // A value outside these three cases changes no channel.
    switch (channel) {
    case SoundChannel::BackGround: sound->MuteBackGroundSound(mute); break;
    case SoundChannel::SFX: sound->MuteSFXSound(mute); break;
    case SoundChannel::VoiceOver: sound->MuteVoiceOverSound(mute); break;
    }
}

} // namespace Corvane::Sound
