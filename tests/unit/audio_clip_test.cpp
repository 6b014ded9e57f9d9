/*
 * Tests the way from WAV bytes to a playable clip. WAVs are built in memory by the shared helpers,
 * decoded by DecodeWav, and compared as 16-bit samples with the values they were made from.
 * Damaged or unsupported input must give no result and a reason in the error text. The clip tests
 * add the layer above: length from frames and rate, and loading from disk, where a failure becomes
 * one log line and a null clip.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "unit/audio_test_sounds.h"

using AudioTest::MakeWav;
using AudioTest::WavLayout;

namespace {
// Silence, both full-scale ends and values between, so that a wrong sign, offset or scale in one
// layout shows up.
const std::vector<double> RAMP{0.0, 0.5, -0.5, 1.0, -1.0, 0.25};
}

TEST(AudioWavDecoder, EveryLayoutGivesTheSame16BitSamples) {
    struct Case {
        const char* what;
        WavLayout layout;
        bool extraChunk;
    };
    // A layout holds format tag, sub-format, channels, rate and bits. Tag 1 is integer PCM and 3
    // is floating point; 0xFFFE is the extensible form, where the second number tells which of the
    // two it is.
    const Case cases[] = {
        {"16-bit", {1, 1, 1, 8000, 16}, false},
        {"8-bit unsigned", {1, 1, 1, 8000, 8}, false},
        {"24-bit", {1, 1, 1, 8000, 24}, false},
        {"32-bit", {1, 1, 1, 8000, 32}, false},
        {"float", {3, 1, 1, 8000, 32}, false},
        {"double", {3, 1, 1, 8000, 64}, false},
        {"extensible 16-bit", {0xFFFE, 1, 1, 8000, 16}, false},
        {"extensible float", {0xFFFE, 3, 1, 8000, 32}, false},
        {"odd chunk before data", {1, 1, 1, 8000, 16}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto pcm = Engine::DecodeWav(MakeWav(c.layout, RAMP, c.extraChunk), &error);
        ASSERT_TRUE(pcm) << error;
        EXPECT_EQ(pcm->sampleRate, 8000);
        EXPECT_EQ(pcm->channels, 1);
        ASSERT_EQ(pcm->samples.size(), RAMP.size());
        // One 8-bit step is 256 units of a 16-bit sample (32768 / 128), so 300 allows an error of
        // one step but not two.
        const int tolerance = c.layout.bits == 8 ? 300 : 2; // 8-bit keeps 1/128 steps
        for (size_t i = 0; i < RAMP.size(); ++i)
            EXPECT_NEAR(pcm->samples[i], RAMP[i] * 32767, tolerance) << "sample " << i;
    }
}

TEST(AudioWavDecoder, KeepsTheFirstTwoOfManyChannels) {
    // Three frames of four channels: 0.1, 0.2 are front left and right, the rest are dropped.
    std::vector<double> samples;
    // Twelve samples go in and six come out, two per frame. Indices 4 and 5 below are the third
    // frame, which would be wrong if the decoder did not skip the two dropped channels each time.
    for (int f = 0; f < 3; ++f) samples.insert(samples.end(), {0.1, 0.2, 0.9, -0.9});
    auto pcm = Engine::DecodeWav(MakeWav({1, 1, 4, 44100, 16}, samples));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, 2);
    ASSERT_EQ(pcm->samples.size(), 6u);
    EXPECT_NEAR(pcm->samples[4], 0.1 * 32767, 1);
    EXPECT_NEAR(pcm->samples[5], 0.2 * 32767, 1);
}

TEST(AudioWavDecoder, ADataChunkLongerThanTheFileIsCutToWholeFrames) {
    // A frame is 4 bytes, so the header claims 8 data bytes and 7 are left. That is one whole
    // frame, or 2 samples. The missing count is the 1 byte the file lacks, not the 3 leftover
    // bytes dropped with the cut frame.
    std::vector<uint8_t> wav = MakeWav({1, 1, 2, 8000, 16}, {0.5, 0.5, 0.5, 0.5}); // two stereo frames
    wav.pop_back();                                                                // half a sample short
    auto pcm = Engine::DecodeWav(wav);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples.size(), 2u) << "the cut frame is dropped whole";
    EXPECT_EQ(pcm->missingBytes, 1u) << "and how much was missing is told";
}

TEST(AudioWavDecoder, RefusesWhatItCannotDecodeAndSaysWhy) {
    auto withFormat = [](uint16_t format, int channels, int rate, int bits) {
        return MakeWav({format, 1, channels, rate, bits}, {0.0, 0.0});
    };
    std::vector<uint8_t> noData = MakeWav({}, {0.0});
    noData.resize(12 + 8 + 16); // RIFF header and the format chunk only
    // Written by hand: the data chunk, 2 bytes long, follows directly after "WAVE", so samples
    // arrive before their format is known.
    std::vector<uint8_t> noFormat = {'R', 'I', 'F', 'F', 12,  0, 0, 0, 'W', 'A', 'V',
                                     'E', 'd', 'a', 't', 'a', 2, 0, 0, 0,   1,   2};
    std::vector<uint8_t> cutFormat = MakeWav({}, {0.0});
    // Leaves 6 of the 16 bytes of the format chunk, while its size field still says 16.
    cutFormat.resize(12 + 8 + 6);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a RIFF WAVE"},
        {"a PNG", {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'}, "not a RIFF WAVE"},
        {"no data chunk", noData, "no data chunk"},
        {"data before format", noFormat, "no format chunk"},
        {"format chunk cut off", cutFormat, "format chunk is cut off"},
        {"ADPCM", withFormat(2, 1, 8000, 4), "sample format 2"},
        {"12-bit", withFormat(1, 1, 8000, 12), "12-bit"},
        {"no channels", withFormat(1, 0, 8000, 16), "0 channels"},
        {"nine channels", withFormat(1, 9, 8000, 16), "9 channels"},
        {"rate zero", withFormat(1, 1, 0, 16), "sample rate 0"},
        {"no samples", MakeWav({}, {}), "no samples"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(Engine::DecodeWav(c.bytes, &error));
        // Only a part of the message is compared, so the wording around it may change, but the
        // offending value, such as "9 channels", must be in it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioClip, LengthIsFramesOverRate) {
    auto clip = Engine::AudioClip::FromPcm("x", *Engine::DecodeWav(AudioTest::ToneWav(0.75)));
    ASSERT_TRUE(clip);
    // 6000 frames for 0.75 s mean that the test tone runs at 8000 frames per second.
    EXPECT_EQ(clip->Frames(), 6000u);
    EXPECT_FLOAT_EQ(clip->Length(), 0.75f);
    EXPECT_EQ(clip->Name(), "x");
}

TEST(AudioClip, AMissingOrUndecodableFileLogsOneLineAndGivesNone) {
    TempFolder folder;
    AudioTest::WriteFile(folder.Path() / "text.wav", std::string("hello, not a sound"));
    AudioTest::WriteFile(folder.Path() / "good.wav", AudioTest::ToneWav(0.1));
    // A file that is not there and one that is no WAV must look the same to the caller: null, and
    // a single error line with the path to find it by.
    for (const char* name : {"missing.wav", "text.wav"}) {
        Engine::LogCapture log;
        const std::string path = (folder.Path() / name).string();
        EXPECT_EQ(Engine::AudioClip::LoadFile(path, "Name"), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u) << name;
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
        EXPECT_TRUE(log.Contains(path));
    }
    // The captures in the loop have ended, so this one sees only the good load, which must log
    // nothing.
    Engine::LogCapture log;
    auto good = Engine::AudioClip::LoadFile((folder.Path() / "good.wav").string(), "Good");
    ASSERT_TRUE(good);
    EXPECT_NEAR(good->Length(), 0.1f, 1e-6);
    EXPECT_TRUE(log.Lines().empty());
}
