#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

struct FrameCounter : Engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// Remembers the pauses it was told of; makes no sound.
struct PauseRecordingBackend : Engine::AudioBackend {
    explicit PauseRecordingBackend(std::vector<bool>* into) : heard(into) {}
    const char* Name() const override { return "pause recorder"; }
    Engine::VoiceId Start(std::shared_ptr<const Engine::AudioClip>, float, bool) override { return 1; }
    void SetGain(Engine::VoiceId, float) override {}
    void SetLoop(Engine::VoiceId, bool) override {}
    void Stop(Engine::VoiceId) override {}
    void SetPaused(bool paused) override { heard->push_back(paused); }
    std::vector<bool>* heard;
};

class ApplicationPauseTest : public EngineFixture {
protected:
    void TearDown() override {
        Engine::AudioSystem::UseSilent(); // the recording backends point into the test's own vectors
        Engine::AudioSystem::SetPaused(false);
        EngineFixture::TearDown();
    }
};

// A window in the back: no game frame runs, game time stands still and the sound holds; all go on afterwards.
TEST_F(ApplicationPauseTest, APausedPlatformHoldsTimeFramesAndSound) {
    std::vector<bool> heard;
    Engine::AudioSystem::UseBackend(std::make_unique<PauseRecordingBackend>(&heard));
    m_Platform.SetPauseListener([](bool paused) { Engine::AudioSystem::SetPaused(paused); });
    auto* counter = Engine::GameObject::Create("Counter")->AddComponent<FrameCounter>();
    RunFrames(3);
    const double time = Engine::Time::TimeSinceStart();
    const uint64_t frame = Engine::Time::FrameCount();
    const int updates = counter->updates;

    m_Platform.SetPaused(true);
    RunFrames(10);
    EXPECT_EQ(Engine::Time::TimeSinceStart(), time);
    EXPECT_EQ(Engine::Time::FrameCount(), frame);
    EXPECT_EQ(counter->updates, updates);
    EXPECT_EQ(m_Platform.PausedWaits(), 10);
    EXPECT_TRUE(Engine::AudioSystem::IsPaused());

    // A backend chosen during the pause starts paused too.
    std::vector<bool> later;
    Engine::AudioSystem::UseBackend(std::make_unique<PauseRecordingBackend>(&later));
    EXPECT_EQ(later, std::vector<bool>{true});

    m_Platform.SetPaused(false);
    RunFrames(1);
    EXPECT_EQ(counter->updates, updates + 1);
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - time, Engine::Time::DEFAULT_FIXED_STEP, 1e-6);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(later, (std::vector<bool>{true, false}));
    Engine::AudioSystem::UseSilent();
}

} // namespace
