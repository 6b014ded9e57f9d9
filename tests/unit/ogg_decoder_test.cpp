/*
 * Checks the Ogg decoder from raw bytes up to finished clips. DecodeOgg decodes in one go and
 * OggDecoding in slices, and both must give the same samples; AudioClip and ClipDecoding are then
 * tried on files written to a temporary folder. Sound is compared with the sine it was made from,
 * within a tolerance because Vorbis is lossy. Damaged input is made by cutting or changing a good
 * fixture, and each refusal must give its reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipDecoding.h"
#include "engine/audio/OggDecoder.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "unit/audio_test_sounds.h"

namespace fs = std::filesystem;

namespace {

// Quarter-second sines at 22050 Hz made with oggenc -q 3: 440 Hz in the left (or only) channel, 660 Hz in the right.
constexpr size_t TONE_FRAMES = 5512;

// Where the last page starts (the file's last "OggS").
size_t LastPageAt(const std::vector<uint8_t>& ogg) {
    // Searches backwards, so the first match is the last page. The data must hold at least 4
    // bytes, because size() - 4 is unsigned and would wrap round.
    for (size_t at = ogg.size() - 4; at > 0; --at)
        if (std::equal(ogg.begin() + static_cast<long>(at), ogg.begin() + static_cast<long>(at) + 4, "OggS")) return at;
    // Index 0 is not compared in the loop, so 0 stands both for a single page at the start and for
    // no match.
    return 0;
}

// How far the channel's samples are from the sine they were made from, as a fraction of its amplitude.
double RmsErrorAgainstSine(const Engine::PcmData& pcm, int channel, double hz) {
    double sum = 0;
    const size_t frames = pcm.samples.size() / static_cast<size_t>(pcm.channels);
    for (size_t i = 0; i < frames; ++i) {
        const double want = 0.5 * std::sin(2 * M_PI * hz * static_cast<double>(i) / pcm.sampleRate);
        // Samples are interleaved by channel: in stereo, frame 10 of channel 1 is sample 10 * 2 +
        // 1 = 21. Dividing by 32767 brings 16-bit values to the sine's scale of -1 to 1.
        const double got = pcm.samples[i * static_cast<size_t>(pcm.channels) + static_cast<size_t>(channel)] / 32767.0;
        sum += (got - want) * (got - want);
    }
    // The sine's amplitude is 0.5, so the limit of 0.05 used below allows an RMS error of 0.025 of
    // full scale. A shift in time or swapped channels would go far beyond it.
    return std::sqrt(sum / static_cast<double>(frames)) / 0.5;
}

} // namespace

TEST(AudioOggDecoder, DecodesMonoAndStereoToTheirLengthAndWaveform) {
    for (const auto& [file, channels] : {std::pair{"tone_mono.ogg", 1}, std::pair{"tone_stereo.ogg", 2}}) {
        SCOPED_TRACE(file);
        std::string error;
        const auto pcm = Engine::DecodeOgg(AudioTest::SoundFixture(file), &error);
        ASSERT_TRUE(pcm) << error;
        EXPECT_EQ(pcm->sampleRate, 22050);
        EXPECT_EQ(pcm->channels, channels);
        EXPECT_EQ(pcm->samples.size(), TONE_FRAMES * static_cast<size_t>(channels)) << "the encoder's padding is cut";
        EXPECT_LT(RmsErrorAgainstSine(*pcm, 0, 440), 0.05);
        if (channels == 2) {
            EXPECT_LT(RmsErrorAgainstSine(*pcm, 1, 660), 0.05);
        }
    }
}

TEST(AudioOggDecoder, SliceBySliceGivesTheSameSamplesAsAllAtOnce) {
    const std::vector<uint8_t> ogg = AudioTest::SoundFixture("tone_stereo.ogg");
    const auto whole = Engine::DecodeOgg(ogg);
    ASSERT_TRUE(whole);
    auto decoding = Engine::OggDecoding::Open(ogg);
    ASSERT_TRUE(decoding);
    int slices = 0;
    Engine::OggDecoding::Progress progress;
    while ((progress = decoding->Step(1000)) == Engine::OggDecoding::Progress::More) ++slices;
    ASSERT_EQ(progress, Engine::OggDecoding::Progress::Done);
    // 5512 frames make five full slices and a rest of 512. Only steps that answer More are
    // counted, and a step may give fewer frames than asked, hence at least 5.
    EXPECT_GE(slices, 5) << "1000 frames a slice";
    EXPECT_EQ(decoding->Take().samples, whole->samples);
}

TEST(AudioOggDecoder, RefusesADamagedOrCutFileAndSaysWhy) {
    const std::vector<uint8_t> ogg = AudioTest::SoundFixture("tone_mono.ogg");
    // Cutting at LastPageAt leaves only whole pages, so no page is damaged; what gives that file
    // away is that its last page does not end the stream.
    auto cutAt = [&](size_t size) { return std::vector<uint8_t>(ogg.begin(), ogg.begin() + static_cast<long>(size)); };
    auto flipped = ogg;
    // One flipped bit leaves the length and the page layout as they were, so only the checksum can
    // show it.
    flipped[ogg.size() - 20] ^= 0x10;
    auto trailing = ogg;
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k', 0, 0, 0, 0});
    // These 19 bytes begin like a page, but an Ogg page header takes at least 27, so reading stops
    // inside the header.
    const std::vector<uint8_t> garbage = {'O', 'g', 'g', 'S', 0, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not an Ogg file"},
        {"a WAV", AudioTest::ToneWav(0.01), "not an Ogg file"},
        {"cut inside a page", cutAt(ogg.size() / 2), "cut off in page"},
        {"cut one byte short", cutAt(ogg.size() - 1), "cut off in page"},
        {"cut before its last page", cutAt(LastPageAt(ogg)), "does not end the stream"},
        {"a changed byte", flipped, "fails its checksum"},
        {"junk after the end", trailing, "8 bytes after the end of its stream"},
        {"a page header and nonsense", garbage, "cut off in the header of page 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(Engine::DecodeOgg(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The file's first bytes choose the decoder; a bad file is one error line naming it and no clip.
TEST(AudioClip, LoadsOggAndWavByTheirBytesAndRefusesABadOggInOneLine) {
    TempFolder folder;
    const std::vector<uint8_t> ogg = AudioTest::SoundFixture("tone_mono.ogg");
    AudioTest::WriteFile(folder.Path() / "music.ogg", ogg);
    AudioTest::WriteFile(folder.Path() / "ogg_named.wav", ogg);
    AudioTest::WriteFile(folder.Path() / "wav_named.ogg", AudioTest::ToneWav(0.25));
    // Without its last 100 bytes the file still begins as Ogg, so the decoder is chosen as usual
    // and the fault shows only during decoding.
    AudioTest::WriteFile(folder.Path() / "cut.ogg", std::vector<uint8_t>(ogg.begin(), ogg.end() - 100));
    for (const char* name : {"music.ogg", "ogg_named.wav", "wav_named.ogg"}) {
        SCOPED_TRACE(name);
        Engine::LogCapture log;
        const auto clip = Engine::AudioClip::LoadFile((folder.Path() / name).string(), "Clip");
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->Length(), 0.25f, 0.001f);
        EXPECT_TRUE(log.Lines().empty());
    }
    Engine::LogCapture log;
    const std::string cut = (folder.Path() / "cut.ogg").string();
    EXPECT_EQ(Engine::AudioClip::LoadFile(cut, "Clip"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains(cut));
    EXPECT_TRUE(log.Contains("cut off"));
}

TEST(AudioClipDecoding, AnOggFileTakesOneStepPerSlice) {
    TempFolder folder;
    AudioTest::WriteFile(folder.Path() / "tone.ogg", AudioTest::SoundFixture("tone_stereo.ogg"));
    Engine::ClipDecoding decoding((folder.Path() / "tone.ogg").string(), "Tone");
    // Starts at 1 because the loop does not count the step that finishes: 2048 + 2048 + 1416 =
    // 5512 frames, so two unfinished steps and a last one.
    int steps = 1;
    while (!decoding.Step(2048)) ++steps;
    EXPECT_EQ(steps, 3) << "5512 frames in slices of 2048";
    const auto clip = decoding.Take();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frames(), TONE_FRAMES);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(decoding.Take(), nullptr) << "handed over once";
}

// The decoder would read through a null pointer cleaning up after a comment list it could not allocate: a
// count the comment header cannot hold is refused first, with or without the page checks.
TEST(AudioOggDecoder, RefusesACommentCountTheHeaderCannotHold) {
    std::vector<uint8_t> ogg = AudioTest::SoundFixture("tone_mono.ogg");
    const uint8_t tag[] = {3, 'v', 'o', 'r', 'b', 'i', 's'};
    const auto header = std::search(ogg.begin(), ogg.end(), std::begin(tag), std::end(tag));
    ASSERT_NE(header, ogg.end());
    // The comment header is a type byte 3 and "vorbis", 7 bytes in all, then the vendor text's
    // length in 4 bytes, the text, and the comment count in 4 bytes. Both numbers are
    // little-endian, so for a short vendor text the first length byte is the whole length.
    const size_t vendor = static_cast<size_t>(header - ogg.begin()) + 7;
    const size_t count = vendor + 4 + ogg[vendor]; // the vendor string is shorter than 256 bytes
    // Writes FF FF FF 7F, which is 2147483647 in little-endian order, the largest signed 32-bit
    // number.
    for (int i = 0; i < 4; ++i) ogg[count + static_cast<size_t>(i)] = i == 3 ? 0x7F : 0xFF;
    std::string error;
    // The changed count no longer matches the page's checksum, so the page checks are turned off
    // with false; otherwise they would refuse the file before the comment header is looked at.
    EXPECT_FALSE(Engine::OggDecoding::Open(ogg, &error, false));
    EXPECT_NE(error.find("comment header is damaged"), std::string::npos) << error;
}
