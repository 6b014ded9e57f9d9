/*
 * Keeps a source's playing state on the game clock and passes changes on to its backend voice
 * while it has one. Play stamps the start time and asks for a voice; IsPlaying and PlaybackTime
 * then work from that stamp without asking the backend. Nothing signals the end of a clip, so
 * m_Playing stays true after it runs out until Settle or Stop clears it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
// The same tolerance as timed routines use, so that a routine waiting a clip's length resumes in the very
// frame in which the clip stops playing.
constexpr double TIME_TOLERANCE = 1e-6;
} // namespace

double AudioSource::Elapsed() const { return Time::TimeSinceStart() - m_StartTime; }

bool AudioSource::IsPlaying() const {
    if (!m_Playing || !m_Clip) return false;
    const double length = m_Clip->Length();
    if (length <= 0) return false;
    // With a length of 1 s, an elapsed time of 0.9999995 s already counts as finished.
    return m_Loop || Elapsed() + TIME_TOLERANCE < length;
}

double AudioSource::PlaybackTime() const {
    if (!IsPlaying()) return 0;
    const double elapsed = std::max(0.0, Elapsed());
    return m_Loop ? std::fmod(elapsed, static_cast<double>(m_Clip->Length())) : elapsed;
}

void AudioSource::Settle() {
    if (m_Playing && !IsPlaying()) Stop();
}

// Backends number their voices from 1, so after a change of backend an old id could match a
// different sound. The generation stored by Play rules that out.
bool AudioSource::HasVoice() const { return m_Voice != 0 && m_BackendGeneration == AudioSystem::Generation(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_Clip) return;
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN would pass through std::clamp, so anything not finite becomes silence.
    m_Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (HasVoice()) AudioSystem::Backend().SetGain(m_Voice, Gain());
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    if (HasVoice()) AudioSystem::Backend().SetGain(m_Voice, Gain());
}

void AudioSource::SetLoop(bool loop) {
    // Without this, turning looping on after a clip has run out would make IsPlaying true again.
    Settle();
    if (loop == m_Loop) return;
    if (m_Playing && m_Loop) {
        // Keep the place in the clip: the pass under way is now the last one.
        m_StartTime = Time::TimeSinceStart() - PlaybackTime();
    }
    m_Loop = loop;
    if (HasVoice()) AudioSystem::Backend().SetLoop(m_Voice, loop);
}

void AudioSource::Play() {
    if (!m_Clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject().Name() + "' cannot play while disabled");
        return;
    }
    // Ends the earlier voice, so a restart does not leave two sounding.
    Stop();
    m_Playing = true;
    m_StartTime = Time::TimeSinceStart();
    m_Voice = AudioSystem::Backend().Start(m_Clip, Gain(), m_Loop);
    m_BackendGeneration = AudioSystem::Generation();
}

void AudioSource::Stop() {
    if (HasVoice()) AudioSystem::Backend().Stop(m_Voice);
    m_Voice = 0;
    m_Playing = false;
}

void AudioSource::OnDisable() { Stop(); }

} // namespace Engine
