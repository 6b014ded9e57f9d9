/*
 * Drives the mixer by hand, without a sound device: each test starts voices from clips built in
 * memory, asks for a number of frames and reads the interleaved left and right floats. A voice
 * goes on from where the last Mix call left it, so the order of the Start, SetGain, Stop and Mix
 * calls is part of each test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace {
// A mono clip whose frame i holds the value i (so positions can be read back from the output).
std::shared_ptr<const Engine::AudioClip> Ramp(int frames, int rate) {
    Engine::PcmData pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    // The value fits 16 bits up to 32768 frames; the longest ramp here has 100.
    for (int i = 0; i < frames; ++i) pcm.samples.push_back(static_cast<int16_t>(i));
    return Engine::AudioClip::FromPcm("ramp", std::move(pcm));
}
std::shared_ptr<const Engine::AudioClip> Constant(int frames, int16_t left, int16_t right) {
    Engine::PcmData pcm;
    pcm.sampleRate = 100;
    pcm.channels = 2;
    for (int i = 0; i < frames; ++i) pcm.samples.insert(pcm.samples.end(), {left, right});
    return Engine::AudioClip::FromPcm("constant", std::move(pcm));
}
// One 16-bit step in the float output: a sample of 16384 comes out as 0.5 at full gain.
constexpr float UNIT = 1.0f / 32768.0f;
} // namespace

TEST(AudioMixer, MonoSoundsOnBothSidesAtItsGainAndStereoKeepsItsSides) {
    Engine::Mixer mixer(100);
    mixer.Start(Ramp(10, 100), 0.5f, false);
    std::vector<float> out(2 * 4);
    mixer.Mix(out.data(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], static_cast<float>(i) * 0.5f * UNIT);
        EXPECT_FLOAT_EQ(out[2 * i + 1], static_cast<float>(i) * 0.5f * UNIT);
    }
    Engine::Mixer stereo(100);
    stereo.Start(Constant(4, 1000, -2000), 1.0f, false);
    stereo.Mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], 1000 * UNIT);
    EXPECT_FLOAT_EQ(out[1], -2000 * UNIT);
}

TEST(AudioMixer, ConvertsTheClipRateAndEndsAOneShotVoice) {
    Engine::Mixer mixer(200); // a 100 Hz clip of 10 frames lasts 20 output frames
    // Each output frame moves half a clip frame: output 3 reads position 1.5, output 18 reads 9,
    // and output 20 reaches the end at 10.
    mixer.Start(Ramp(10, 100), 1.0f, false);
    std::vector<float> out(2 * 30);
    mixer.Mix(out.data(), 30);
    EXPECT_FLOAT_EQ(out[2 * 3], 1.5f * UNIT) << "halfway between frames 1 and 2";
    EXPECT_FLOAT_EQ(out[2 * 18], 9 * UNIT);
    EXPECT_FLOAT_EQ(out[2 * 20], 0.0f) << "after its end the voice is silent";
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "an ended voice is only marked by the audio thread";
    // A null clip adds no voice, yet the call still clears out the ended ones.
    mixer.Start(nullptr, 1, false);
    EXPECT_EQ(mixer.VoiceCount(), 0u) << "and removed by the next call from the game";
}

TEST(AudioMixer, ALoopingVoiceWrapsAround) {
    Engine::Mixer mixer(100);
    const Engine::VoiceId voice = mixer.Start(Ramp(4, 100), 1.0f, true);
    std::vector<float> out(2 * 10);
    mixer.Mix(out.data(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[2 * i], static_cast<float>(i % 4) * UNIT) << i;
    mixer.Stop(voice);
    // The loop stood at 10 % 4 = 2, so without the stop output frame 3 would hold the value 1
    // instead of silence.
    mixer.Mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[2 * 3], 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(AudioMixer, ASilencedVoiceKeepsItsPlaceSoTheRestIsHeard) {
    Engine::Mixer mixer(100);
    const Engine::VoiceId voice = mixer.Start(Ramp(100, 100), 0.0f, false);
    std::vector<float> out(2 * 50);
    mixer.Mix(out.data(), 50);
    EXPECT_FLOAT_EQ(out[2 * 49], 0.0f);
    mixer.SetGain(voice, 1.0f);
    mixer.Mix(out.data(), 1);
    // The 50 silent frames were still played through, so the first audible one is frame 50, not
    // frame 0.
    EXPECT_FLOAT_EQ(out[0], 50 * UNIT);
}

TEST(AudioMixer, VoicesAddUpAndTheSumIsClamped) {
    Engine::Mixer mixer(100);
    mixer.Start(Constant(4, 30000, -30000), 1.0f, false);
    mixer.Start(Constant(4, 30000, -30000), 1.0f, false);
    // Pulls against the other two to show that only the final sum is clamped: 30000 + 30000 - 500
    // = 59500 is above 32768 and gives 1, while clamping after the second voice would leave about
    // 0.985.
    mixer.Start(Constant(4, -1000, 1000), 0.5f, false);
    std::vector<float> out(2);
    mixer.Mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], -1.0f);
}
