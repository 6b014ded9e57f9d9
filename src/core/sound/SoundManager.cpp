/*
 * Turns clip names into playing sounds: a name is looked up in the binders, and the clip found is
 * put on a source of its channel. Awake loads the stored volumes and claims Instance; SetChannels
 * and AddClipBinder have to follow before a sound asked for by name can be heard. Music and
 * effects start directly, while voice-overs run as routines that wait out each clip before calling
 * back. The newest voice-over's handle is remembered so that the next one, or Stop, can end it.
 * Starts on all three channels pass through ReportPlayed, which feeds the innermost SoundCapture.
 */
#include "core/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PreferencesStore.h"

namespace Corvane::Sound {
namespace {
using Engine::AudioSource;

// A key with no stored value falls back to full volume. Stored numbers outside the range are
// pulled in, so 1.7 becomes 1.
float StoredVolume(const char* key) {
    const float v = Engine::PreferencesStore::Instance().GetFloat(key, 1.0f);
    return std::clamp(v, 0.0f, 1.0f);
}

// Volumes are 0..1; a value that is not a number at all is refused.
bool ValidVolume(float& volume, const char* what) {
    // This test must come before the clamp: comparisons with NaN are false, so clamp would hand it
    // back unchanged. Infinity is refused too instead of becoming 1.
    if (!std::isfinite(volume)) {
        Engine::Log::Warning(std::string(what) + ": a volume must be a number from 0 to 1");
        return false;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    return true;
}

// The innermost living capture, or null when nothing is being captured.
SoundCapture* g_SoundCapture = nullptr;
} // namespace

// Captures form a stack through m_Outer. With A alive, creating B makes B the receiver, and
// destroying B hands over to A again. They must therefore end in reverse order of creation, as
// local variables do.
SoundCapture::SoundCapture() : m_Outer(g_SoundCapture) { g_SoundCapture = this; }

SoundCapture::~SoundCapture() { g_SoundCapture = m_Outer; }

void SoundManager::ReportPlayed(SoundChannel channel, const std::string& name) {
    // What the child is told is worth a line (the game is led by voice); effects are too many to log.
    if (channel == SoundChannel::VoiceOver) Engine::Log::Info("Voice-over: " + name);
    if (g_SoundCapture) g_SoundCapture->m_Sounds.push_back({channel, name});
}

void SoundManager::Awake() {
    m_BackGroundVolume = StoredVolume(BACKGROUND_VOLUME);
    m_SFXVolume = StoredVolume(SFX_VOLUME);
    m_VoiceOverVolume = StoredVolume(VOICEOVER_VOLUME);
    // A second manager removes its own object and leaves Instance alone, so pointers to the first
    // one stay good.
    if (Instance && Instance != this) {
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
}

void SoundManager::OnDestroy() {
    // A manager that was refused in Awake never became Instance, and its end must not clear the
    // pointer to the one in charge.
    if (Instance == this) Instance = nullptr;
}

void SoundManager::SetChannels(AudioSource* backGround, AudioSource* voiceOver, std::vector<AudioSource*> sfxPool) {
    m_BackGroundAudioSource = backGround;
    m_VoiceOverAudioSource = voiceOver;
    m_SFXAudioSources = std::move(sfxPool);
    // With nulls gone, the loops over the pool can use each source unchecked. The others keep
    // their order, which decides which source is tried first and which is cut off.
    std::erase(m_SFXAudioSources, nullptr);
}

// Binders are asked in the order they were added, so an earlier one hides the same name in a later
// one. A binder that returns no clip does not end the search.
SoundManager::ClipPtr SoundManager::FindClip(const std::string& clipName) const {
    for (const auto& binder : m_ClipBinders) {
        if (!binder) continue;
        if (ClipPtr clip = binder->GetAudioClip(clipName)) return clip;
    }
    Engine::Log::Warning("Not able to find clip: " + clipName);
    return nullptr;
}

// Background music.

float SoundManager::PlayBackGroundMusic(const std::string& clipName, float volume) {
    const ClipPtr clip = FindClip(clipName);
    // An unknown name leaves the music now playing untouched.
    if (!clip) return 0;
    // One line per start: a run's log tells whether a scene restarted the music or left it playing.
    const bool muted = m_BackGroundAudioSource && m_BackGroundAudioSource->Mute();
    Engine::Log::Info("Background music starts: " + clipName + (muted ? " (muted: the music is switched off)" : ""));
    PlayBackGroundMusic(clip, volume, clipName);
    return clip->Length();
}

void SoundManager::PlayBackGroundMusic(const ClipPtr& clip, float volume) {
    PlayBackGroundMusic(clip, volume, clip ? clip->Name() : std::string());
}

// The public forms end here. The source gets the stored volume times the caller's: 0.5 stored and
// 0.8 asked for give 0.4.
void SoundManager::PlayBackGroundMusic(const ClipPtr& clip, float volume, const std::string& name) {
    AudioSource* channel = m_BackGroundAudioSource;
    if (!channel) return;
    ReportPlayed(SoundChannel::BackGround, name);
    channel->Stop();
    channel->SetVolume(m_BackGroundVolume * volume);
    channel->SetClip(clip);
    channel->Play();
}

bool SoundManager::IsBGMusicPlaying() const { return m_BackGroundAudioSource && m_BackGroundAudioSource->IsPlaying(); }

// Effects.

AudioSource* SoundManager::GetUnusedAudioSourceForSFX() {
    for (AudioSource* source : m_SFXAudioSources)
        if (!source->IsPlaying()) return source;
    // All busy: the first one is cut off.
    return m_SFXAudioSources.empty() ? nullptr : m_SFXAudioSources.front();
}

float SoundManager::PlaySFX(const std::string& clipName, bool loop, float volume) {
    const ClipPtr clip = FindClip(clipName);
    if (!clip) return 0;
    PlaySFX(clip, loop, volume, clipName);
    // The clip's length is returned even when the pool is empty and nothing was started.
    return clip->Length();
}

void SoundManager::PlaySFX(const ClipPtr& clip, bool loop, float volume) {
    PlaySFX(clip, loop, volume, clip ? clip->Name() : std::string());
}

void SoundManager::PlaySFX(const ClipPtr& clip, bool loop, float volume, const std::string& name) {
    AudioSource* source = GetUnusedAudioSourceForSFX();
    if (!source) return;
    ReportPlayed(SoundChannel::SFX, name);
    source->Stop();
    source->SetVolume(m_SFXVolume * volume);
    source->SetClip(clip);
    // Pool sources are reused, so the flag is set on each start; otherwise a one-off effect could
    // inherit looping from the sound before it.
    source->SetLoop(loop);
    source->Play();
}

float SoundManager::PlaySFXRandom(float volume, bool loop, const std::vector<std::string>& clipTypes) {
    // An empty list has no index to draw, so it is turned away first.
    if (clipTypes.empty()) {
        Engine::Log::Warning("PlaySFXRandom: no clip names to choose from");
        return 0;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(clipTypes.size()));
    return PlaySFX(clipTypes[static_cast<size_t>(index)], loop, volume);
}

void SoundManager::StopSFX(const std::string& clipName) {
    if (const ClipPtr clip = FindClip(clipName)) StopSFX(clip);
}

// Compares clip pointers, not names: each source holding this very clip object is stopped, however
// many there are.
void SoundManager::StopSFX(const ClipPtr& clip) {
    for (AudioSource* source : m_SFXAudioSources)
        if (source->Clip() == clip) source->Stop();
}

// Voice-over.

void SoundManager::StopVoiceOverRoutine() {
    // Stopped but still remembered: until a newer one starts, Stop() silences what the channel still says.
    Engine::RoutineHandle remembered = m_VoiceOverRoutine;
    // StopRoutine clears the handle it is given, so it gets the copy and m_VoiceOverRoutine stays
    // set.
    if (remembered) StopRoutine(remembered);
}

void SoundManager::StartVoiceOver(Engine::Routine routine) {
    // For example, this start takes number 5 and its callback starts another, number 6, which
    // stores its own handle. Back here 5 no longer equals 6, so the older handle is not stored
    // over the newer one.
    const uint64_t start = ++m_VoiceOverStarts;
    Engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // A routine that called its callback at once may have started a newer voice-over from it; that newer one
    // is the one to remember, or a later Stop or voice-over would leave it running with its callback.
    if (start == m_VoiceOverStarts) m_VoiceOverRoutine = handle;
}

void SoundManager::PlayVoiceOver(const std::string& clipName, Callback callback, float volume) {
    if (!m_VoiceOverAudioSource) return;
    // The old routine ends before the lookup, so its callback is dropped even when the new name is
    // unknown.
    StopVoiceOverRoutine();
    ClipPtr clip = FindClip(clipName);
    StartVoiceOver(SingleVoiceOver(std::move(clip), clipName, std::move(callback), volume));
}

// Parameters are taken by value because the routine outlives the call that made it; references to
// the caller's strings could dangle after the first wait.
Engine::Routine SoundManager::SingleVoiceOver(ClipPtr clip, std::string name, Callback callback, float volume) {
    if (clip) {
        if (AudioSource* channel = m_VoiceOverAudioSource) {
            ReportPlayed(SoundChannel::VoiceOver, name);
            channel->Stop();
            channel->SetVolume(volume * m_VoiceOverVolume);
            channel->SetClip(clip);
            channel->Play();
        }
        // The wait is the clip's length, not a check of the source, so a muted voice-over calls
        // back at the same time as an audible one.
        co_await Engine::WaitForSeconds{clip->Length()};
    }
    if (callback) callback();
}

void SoundManager::PlayVoiceOver(const std::vector<std::string>& clipTypes, Callback callback, float volume) {
    PlaySequence(clipTypes, {}, std::move(callback), volume);
}

void SoundManager::PlayVoiceOver(std::initializer_list<std::string> clipTypes, Callback callback, float volume) {
    PlaySequence(std::vector<std::string>(clipTypes), {}, std::move(callback), volume);
}

void SoundManager::PlayVoiceOver(const std::vector<std::string>& clipTypes,
                                 const std::vector<float>& delaysBetweenTwoVOs, Callback callback, float volume) {
    // The last clip needs a delay too, since it passes before the callback: three clips take three
    // delays. Surplus delays are ignored.
    if (delaysBetweenTwoVOs.size() < clipTypes.size())
        Engine::Log::Warning("PlayVoiceOver: " + std::to_string(delaysBetweenTwoVOs.size()) + " delays for " +
                             std::to_string(clipTypes.size()) + " clips; the missing delays are 0");
    PlaySequence(clipTypes, delaysBetweenTwoVOs, std::move(callback), volume);
}

void SoundManager::PlaySequence(const std::vector<std::string>& clipTypes, std::vector<float> delays, Callback callback,
                                float volume) {
    if (!m_VoiceOverAudioSource) return;
    StopVoiceOverRoutine();
    // Takes the first binder that is not null. If there is none, the previous routine has already
    // been stopped, no new one starts and the callback is dropped.
    const auto binder = std::find_if(m_ClipBinders.begin(), m_ClipBinders.end(), [](const auto& b) { return b; });
    if (binder == m_ClipBinders.end()) {
        Engine::Log::Warning("Not able to find clips: ");
        return;
    }
    StartVoiceOver(VoiceOverSequence((*binder)->GetAudioClips(clipTypes), clipTypes, std::move(delays),
                                     std::move(callback), volume));
}

// Index i ties a clip to its name and its delay, so missing clips must stay in the list as nulls
// to keep the three in step.
Engine::Routine SoundManager::VoiceOverSequence(std::vector<ClipPtr> clips, std::vector<std::string> names,
                                                std::vector<float> delays, Callback callback, float volume) {
    if (AudioSource* channel = m_VoiceOverAudioSource) {
        channel->Stop();
        channel->SetVolume(volume * m_VoiceOverVolume);
    }
    for (size_t i = 0; i < clips.size(); ++i) {
        if (!clips[i]) continue; // a missing clip takes no time
        // The member is read again for each clip, because SetChannels may have replaced the source
        // during a wait.
        if (AudioSource* channel = m_VoiceOverAudioSource) {
            ReportPlayed(SoundChannel::VoiceOver, i < names.size() ? names[i] : clips[i]->Name());
            channel->SetClip(clips[i]);
            channel->Play();
        }
        // Clips of 2 and 3 seconds with the single delay 0.5 start at 0 and 2.5, and the callback
        // comes at about 5.5. A skipped clip's delay is skipped with it.
        const float delay = i < delays.size() ? delays[i] : 0.0f;
        co_await Engine::WaitForSeconds{clips[i]->Length() + delay};
    }
    // When no clip was found the loop never waits, and the callback runs before StartRoutine
    // returns.
    if (callback) callback();
}

void SoundManager::PlayVoiceOverRandom(const std::vector<std::string>& clipTypes, Callback callback, float volume) {
    if (clipTypes.empty()) {
        Engine::Log::Warning("PlayVoiceOverRandom: no clip names to choose from");
        return;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(clipTypes.size()));
    PlayVoiceOver(clipTypes[static_cast<size_t>(index)], std::move(callback), volume);
}

void SoundManager::Stop() {
    // As stopping clears the handle, a second Stop() in a row ends here and leaves the source
    // alone.
    if (!m_VoiceOverRoutine) return;
    StopRoutine(m_VoiceOverRoutine); // also forgets it
    if (m_VoiceOverAudioSource) m_VoiceOverAudioSource->Stop();
}

// Volumes and muting.

void SoundManager::SetBackGroundVolume(float volume) {
    // The check also clamps `volume` in place, so the store and the member get the same value: 1.5
    // is kept as 1 in both.
    if (!ValidVolume(volume, "SetBackGroundVolume")) return;
    Engine::PreferencesStore::Instance().SetFloat(BACKGROUND_VOLUME, volume);
    m_BackGroundVolume = volume;
    // With no music playing the source is left alone; the next start multiplies the new volume in.
    if (m_BackGroundAudioSource && m_BackGroundAudioSource->IsPlaying()) m_BackGroundAudioSource->SetVolume(volume);
}

void SoundManager::SetSFXVolume(float volume) {
    if (!ValidVolume(volume, "SetSFXVolume")) return;
    Engine::PreferencesStore::Instance().SetFloat(SFX_VOLUME, volume);
    m_SFXVolume = volume;
}

void SoundManager::SetVoiceOverVolume(float volume) {
    if (!ValidVolume(volume, "SetVoiceOverVolume")) return;
    Engine::PreferencesStore::Instance().SetFloat(VOICEOVER_VOLUME, volume);
    m_VoiceOverVolume = volume;
}

void SoundManager::MuteBackGroundSound(bool mute) {
    if (m_BackGroundAudioSource) m_BackGroundAudioSource->SetMute(mute);
}

void SoundManager::MuteSFXSound(bool mute) {
    // Starting a sound never touches the mute flag, so a muted source stays muted for later
    // effects. Only the present pool is changed: sources given to SetChannels afterwards keep
    // their own flag.
    for (AudioSource* source : m_SFXAudioSources) source->SetMute(mute);
}

void SoundManager::MuteVoiceOverSound(bool mute) {
    if (m_VoiceOverAudioSource) m_VoiceOverAudioSource->SetMute(mute);
}

// Binders.

void SoundManager::AddClipBinder(std::shared_ptr<const AudioClipBinder> binder) {
    // Each binder is held at most once, compared by pointer, so a single RemoveClipBinder takes it
    // out completely.
    if (std::find(m_ClipBinders.begin(), m_ClipBinders.end(), binder) != m_ClipBinders.end()) {
        Engine::Log::Warning("Already added");
        return;
    }
    m_ClipBinders.push_back(std::move(binder));
}

void SoundManager::RemoveClipBinder(const std::shared_ptr<const AudioClipBinder>& binder) {
    const auto found = std::find(m_ClipBinders.begin(), m_ClipBinders.end(), binder);
    if (found == m_ClipBinders.end()) {
        Engine::Log::Warning("Not need to remove");
        return;
    }
    // The remaining binders keep their order. Removing the first makes the next one the source for
    // voice-over sequences.
    m_ClipBinders.erase(found);
}

} // namespace Corvane::Sound
