#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/AudioClipBinder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace Corvane::Sound {

enum class SoundChannel { BackGround, SFX, VoiceOver };

// Every sound started while it lives, with its channel and the name it was asked for (the clip's own name
// when it was given as a clip), in the order they started (tests); nests, the innermost capture receives them.
class SoundCapture {
public:
    struct Played {
        SoundChannel channel = SoundChannel::SFX;
        std::string name;
        bool operator==(const Played&) const = default;
    };
    SoundCapture();
    ~SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    const std::vector<Played>& Sounds() const { return m_Sounds; }
    void Clear() { m_Sounds.clear(); }

private:
    friend class SoundManager;
    std::vector<Played> m_Sounds;
    SoundCapture* m_Outer = nullptr;
};

// All the game's sound, on three channels: background music (one source), sound effects (a pool of sources
// so that several can sound at once) and voice-over (one source playing single clips or sequences, calling
// back when done). Sounds are asked for by name and found in the clip binders, first to last. One
// persistent instance; volumes are 0..1 and kept in the preferences store; durations are seconds of game time.
class SoundManager : public Engine::Component {
public:
    using ClipPtr = std::shared_ptr<const Engine::AudioClip>;
    using Callback = std::function<void()>;

    static constexpr const char* BACKGROUND_VOLUME = "BackGroundVolume";
    static constexpr const char* SFX_VOLUME = "SFXVolume";
    static constexpr const char* VOICEOVER_VOLUME = "VoiceOverVolume";

    // The one manager; set by the first one created, cleared when it is destroyed.
    static inline SoundManager* Instance = nullptr;

    // The channels' sources, usually children of this object. Any may be absent (null or an empty pool):
    // operations on an absent channel do nothing.
    void SetChannels(Engine::AudioSource* backGround, Engine::AudioSource* voiceOver,
                     std::vector<Engine::AudioSource*> sfxPool);

    // Background music. The by-name form returns the clip's length, or 0 when no binder has the name.
    float PlayBackGroundMusic(const std::string& clipName, float volume = 1.0f);
    void PlayBackGroundMusic(const ClipPtr& clip, float volume = 1.0f);
    bool IsBGMusicPlaying() const;

    // Effects, on the first pool source not playing (the first source when all are). The by-name forms return
    // the clip's length, or 0 when no binder has the name.
    float PlaySFX(const std::string& clipName, bool loop = false, float volume = 1.0f);
    void PlaySFX(const ClipPtr& clip, bool loop = false, float volume = 1.0f);
    float PlaySFXRandom(float volume, bool loop, const std::vector<std::string>& clipTypes);
    // Stops every pool source holding the clip, playing or not.
    void StopSFX(const std::string& clipName);
    void StopSFX(const ClipPtr& clip);

    // Voice-over. Each call first stops the voice-over started before it, whose callback is then never called.
    // The callback runs when the clip (or the last clip of a sequence) has finished, and at once when a single
    // name is found in no binder, so that a chain of voice-overs driven by callbacks goes on.
    void PlayVoiceOver(const std::string& clipName, Callback callback = nullptr, float volume = 1.0f);
    // A sequence, from the first binder only; names it lacks are skipped without a pause.
    void PlayVoiceOver(const std::vector<std::string>& clipTypes, Callback callback = nullptr, float volume = 1.0f);
    void PlayVoiceOver(std::initializer_list<std::string> clipTypes, Callback callback = nullptr, float volume = 1.0f);
    // A sequence with a pause after each played clip: delaysBetweenTwoVOs[i] seconds after clip i (a missing
    // delay counts as 0).
    void PlayVoiceOver(const std::vector<std::string>& clipTypes, const std::vector<float>& delaysBetweenTwoVOs,
                       Callback callback = nullptr, float volume = 1.0f);
    void PlayVoiceOverRandom(const std::vector<std::string>& clipTypes, Callback callback = nullptr,
                             float volume = 1.0f);
    // Stops the voice-over and drops its callback; music and effects go on.
    void Stop();

    // Stored at once in memory and in the store (which saves later). The background volume also changes the
    // music playing now; the other two apply from the next sound on their channel.
    void SetBackGroundVolume(float volume);
    void SetSFXVolume(float volume);
    void SetVoiceOverVolume(float volume);
    // A muted channel goes on playing silently; the stored volumes stay as they are.
    void MuteBackGroundSound(bool mute);
    void MuteSFXSound(bool mute);
    void MuteVoiceOverSound(bool mute);

    void AddClipBinder(std::shared_ptr<const AudioClipBinder> binder);
    void RemoveClipBinder(const std::shared_ptr<const AudioClipBinder>& binder);

    Engine::AudioSource* GetUnusedAudioSourceForSFX();

    float BackGroundVolume() const { return m_BackGroundVolume; }
    float SFXVolume() const { return m_SFXVolume; }
    float VoiceOverVolume() const { return m_VoiceOverVolume; }
    Engine::AudioSource* BackGroundAudioSource() const { return m_BackGroundAudioSource; }
    Engine::AudioSource* VoiceOverAudioSource() const { return m_VoiceOverAudioSource; }
    const std::vector<Engine::AudioSource*>& SFXAudioSources() const { return m_SFXAudioSources; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The first sound any binder has for the name, or none with the warning "Not able to find clip: <name>".
    ClipPtr FindClip(const std::string& clipName) const;
    // Tells the capture, if one is alive, that a sound started.
    static void ReportPlayed(SoundChannel channel, const std::string& name);
    void PlayBackGroundMusic(const ClipPtr& clip, float volume, const std::string& name);
    void PlaySFX(const ClipPtr& clip, bool loop, float volume, const std::string& name);
    void StopVoiceOverRoutine();
    void StartVoiceOver(Engine::Routine routine);
    void PlaySequence(const std::vector<std::string>& clipTypes, std::vector<float> delays, Callback callback,
                      float volume);
    Engine::Routine SingleVoiceOver(ClipPtr clip, std::string name, Callback callback, float volume);
    Engine::Routine VoiceOverSequence(std::vector<ClipPtr> clips, std::vector<std::string> names,
                                      std::vector<float> delays, Callback callback, float volume);

    Engine::AudioSource* m_BackGroundAudioSource = nullptr;
    Engine::AudioSource* m_VoiceOverAudioSource = nullptr;
    std::vector<Engine::AudioSource*> m_SFXAudioSources;
    std::vector<std::shared_ptr<const AudioClipBinder>> m_ClipBinders;
    Engine::RoutineHandle m_VoiceOverRoutine;
    uint64_t m_VoiceOverStarts = 0; // counts routine starts, to tell whether a nested call started a newer one
    float m_BackGroundVolume = 1.0f;
    float m_SFXVolume = 1.0f;
    float m_VoiceOverVolume = 1.0f;
};

} // namespace Corvane::Sound
