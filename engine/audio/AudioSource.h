#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioClip;

// Plays one clip at a time through the chosen backend. Whether it is playing is decided by its own clock in
// game time, not by the device, so a headless run with a fixed step gives the same answers every time: a
// clip of length L started at game time t plays until t + L (for ever when looping). Muting keeps the source
// playing silently, so unmuting mid-clip makes the rest heard. Disabling the source stops it.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }
    // Setting another clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // 0..1; values outside are clamped.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    bool Loop() const { return m_Loop; }
    // Turning looping off while playing lets the current repetition finish.
    void SetLoop(bool loop);

    // Starts the clip from its beginning (again, when already playing). Without a clip nothing plays; on a
    // disabled source or inactive object a warning is logged and nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip while playing, else 0.
    double PlaybackTime() const;

protected:
    void OnDisable() override;

private:
    double Elapsed() const;
    // Forgets a clip that has run out, so later changes see a stopped source.
    void Settle();
    float Gain() const { return m_Mute ? 0.0f : m_Volume; }
    bool HasVoice() const;

    std::shared_ptr<const AudioClip> m_Clip;
    float m_Volume = 1.0f;
    bool m_Mute = false;
    bool m_Loop = false;
    bool m_Playing = false;
    double m_StartTime = 0; // game time of the start of the current pass through the clip
    VoiceId m_Voice = 0;
    uint64_t m_BackendGeneration = 0;
};

} // namespace Engine
