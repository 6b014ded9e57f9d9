/*
 * Drives an AudioSource through simulated frames and checks both what it says of itself and what
 * reaches the backend. SetUp hands a RecordingBackend to AudioSystem and keeps a raw pointer to
 * it, so a test can read the voices in the order they were started: index 0 for the first
 * successful Play, index 1 for the second. Time is moved with RunFrames and RunSeconds, so
 * positions can be compared with exact sums. The raw pointer is good only until another backend is
 * installed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"
#include "unit/audio_test_sounds.h"

using AudioTest::MakeClip;
using AudioTest::RecordingBackend;

namespace {
// Waits a clip's length in a routine, as the voice-over does, and notes what the source says then.
class ClipWatcher : public Engine::Component {
public:
    // The source must already have a clip, because the routine reads its length, and must outlive
    // the wait, because it is asked again afterwards.
    void Watch(Engine::AudioSource* source) { StartRoutine(WaitForClip(source)); }
    bool resumed = false;
    // Starts as true, so a test that expects false passes only if the routine really ran and found
    // the source stopped.
    bool playingWhenResumed = true;

private:
    Engine::Routine WaitForClip(Engine::AudioSource* source) {
        co_await Engine::WaitForSeconds{source->Clip()->Length()};
        resumed = true;
        playingWhenResumed = source->IsPlaying();
    }
};
} // namespace

class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto backend = std::make_unique<RecordingBackend>();
        // Taken before the move, which leaves the local pointer empty.
        m_Backend = backend.get();
        Engine::AudioSystem::UseBackend(std::move(backend));
        m_Object = Engine::GameObject::Create("Speaker");
        m_Source = m_Object->AddComponent<Engine::AudioSource>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Comes last, so no recording backend stays installed for the tests that follow.
        Engine::AudioSystem::UseSilent();
    }
    RecordingBackend* m_Backend = nullptr;
    Engine::GameObject* m_Object = nullptr;
    Engine::AudioSource* m_Source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForItsLengthInGameTimeAndAgreesWithATimedRoutine) {
    m_Source->SetClip(MakeClip("Half", 0.5));
    m_Source->Play();
    auto* watcher = m_Object->AddComponent<ClipWatcher>();
    watcher->Watch(m_Source);
    // 29 frames are about 0.483 s, just short of the clip's 0.5 s, so source and routine must both
    // still be waiting.
    RunFrames(29);
    EXPECT_TRUE(m_Source->IsPlaying());
    EXPECT_NEAR(m_Source->PlaybackTime(), 29.0 / 60, 1e-6);
    EXPECT_FALSE(watcher->resumed);
    RunFrames(1); // 30 frames of 1/60 s: exactly 0.5 s
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_TRUE(watcher->resumed);
    EXPECT_FALSE(watcher->playingWhenResumed) << "the routine resumes in the frame the clip ends, not before";
    ASSERT_EQ(m_Backend->voices.size(), 1u);
    EXPECT_EQ(m_Backend->voices[0].clip, "Half");
}

TEST_F(AudioSourceTest, LoopingGoesOnUntilStoppedAndTurningItOffFinishesThePass) {
    m_Source->SetClip(MakeClip("Beat", 0.25));
    m_Source->SetLoop(true);
    m_Source->Play();
    // 2.1 s is eight passes of 0.25 s and 0.1 s of the ninth, hence the playback time of 0.1.
    RunSeconds(2.0 + 0.1);
    EXPECT_TRUE(m_Source->IsPlaying());
    EXPECT_NEAR(m_Source->PlaybackTime(), 0.1, 1e-3);
    EXPECT_TRUE(m_Backend->voices[0].loop);
    m_Source->SetLoop(false);
    EXPECT_FALSE(m_Backend->voices[0].loop);
    // This brings the pass to about 0.2 s of 0.25; the 0.06 s further down carries it past the
    // end.
    RunSeconds(0.1);
    EXPECT_TRUE(m_Source->IsPlaying()) << "the current pass plays to its end";
    RunSeconds(0.06);
    EXPECT_FALSE(m_Source->IsPlaying());
    // An ended clip is not brought back by looping again.
    m_Source->SetLoop(true);
    EXPECT_FALSE(m_Source->IsPlaying());
}

TEST_F(AudioSourceTest, MuteKeepsPlayingSilentlyAndUnmutingRestoresTheVolume) {
    m_Source->SetClip(MakeClip("Song", 2.0));
    m_Source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(m_Source->Volume(), 1.0f) << "clamped to 0..1";
    m_Source->SetVolume(0.6f);
    m_Source->Play();
    m_Source->SetMute(true);
    // Mute reaches the voice as a gain of 0, while the source remembers 0.6 to send again on
    // unmuting.
    EXPECT_FLOAT_EQ(m_Backend->voices[0].gain, 0.0f);
    RunSeconds(1.0);
    EXPECT_TRUE(m_Source->IsPlaying());
    m_Source->SetMute(false);
    EXPECT_FLOAT_EQ(m_Backend->voices[0].gain, 0.6f);
    EXPECT_FALSE(m_Backend->voices[0].stopped) << "the same voice goes on: the rest of the clip is heard";
    EXPECT_NEAR(m_Source->PlaybackTime(), 1.0, 1e-3);
}

TEST_F(AudioSourceTest, PlayRestartsAndStopAnotherClipOrDisablingEndIt) {
    auto song = MakeClip("Song", 2.0);
    m_Source->SetClip(song);
    m_Source->Play();
    RunSeconds(0.5);
    // A second Play stops voice 0 and starts voice 1 from the beginning; the old voice is not
    // rewound.
    m_Source->Play();
    EXPECT_NEAR(m_Source->PlaybackTime(), 0.0, 1e-9);
    EXPECT_TRUE(m_Backend->voices[0].stopped);
    ASSERT_EQ(m_Backend->voices.size(), 2u);

    m_Source->SetClip(song); // the same clip: nothing changes
    EXPECT_TRUE(m_Source->IsPlaying());
    m_Source->SetClip(MakeClip("Other", 1.0));
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_TRUE(m_Backend->voices[1].stopped);

    // SetClip did not start the new clip by itself. This is the third start, so its voice has
    // index 2.
    m_Source->Play();
    m_Source->SetEnabled(false);
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_TRUE(m_Backend->voices[2].stopped);
    Engine::LogCapture log;
    m_Source->Play();
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_TRUE(log.Contains("cannot play while disabled"));

    // Enabled again, so the missing clip is the only thing left to keep Play from working.
    m_Source->SetEnabled(true);
    m_Source->SetClip(nullptr);
    m_Source->Play();
    EXPECT_FALSE(m_Source->IsPlaying()) << "nothing plays without a clip";
}

TEST_F(AudioSourceTest, TheSilentBackendOpensNoDevice) {
    Engine::AudioSystem::UseSilent();
    m_Source->SetClip(MakeClip("Quiet", 0.1));
    m_Source->Play();
    // Three frames are 0.05 s, half of the clip.
    RunFrames(3);
    EXPECT_TRUE(m_Source->IsPlaying());
    EXPECT_FALSE(Engine::AudioSystem::IsUsingDevice());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // A cast to a reference throws if another backend is current, so the test fails here rather
    // than reading the wrong type.
    auto& silent = dynamic_cast<Engine::SilentAudioBackend&>(Engine::AudioSystem::Backend());
    ASSERT_EQ(silent.StartedClips().size(), 1u);
    EXPECT_EQ(silent.StartedClips().back(), "Quiet");
}

TEST_F(AudioSourceTest, AChangeOfBackendLeavesSourcesOnTheirClocks) {
    m_Source->SetClip(MakeClip("Long", 1.0));
    m_Source->Play();
    Engine::AudioSystem::UseSilent(); // m_Backend is gone now
    m_Source->SetMute(true);          // must not reach the old backend
    m_Source->Stop();
    EXPECT_FALSE(m_Source->IsPlaying());
}
