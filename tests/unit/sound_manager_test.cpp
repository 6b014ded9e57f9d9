/*
 * Drives a sound manager on a silent audio system and checks which source plays which clip, at
 * what volume, and when callbacks run. Build() makes the manager by hand: a music source, a voice
 * source and a pool for effects, plus one binder of short clips whose lengths the tests count on.
 * Time moves on as a test runs frames, sixty to a second, so the end of a clip can be placed to
 * the frame. The manager is a single global instance and its volumes live in a preferences store,
 * which the fixture opens on a temporary file. The last tests go through the free functions that
 * speak to that instance.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/sound/Sound.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/PreferencesStore.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "unit/audio_test_sounds.h"

using Corvane::Sound::AudioClipBinder;
using Corvane::Sound::ClipBinding;
using Corvane::Sound::SoundManager;
using Engine::AudioSource;

namespace {
std::shared_ptr<const AudioClipBinder> MakeBinder(const std::vector<std::pair<std::string, double>>& clips) {
    std::vector<ClipBinding> bindings;
    for (const auto& [name, seconds] : clips) bindings.push_back({name, "", AudioTest::MakeClip(name, seconds)});
    return std::make_shared<AudioClipBinder>(std::move(bindings));
}
} // namespace

class SoundManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AudioSystem::UseSilent();
        Engine::PreferencesStore::Instance().Open(m_StoreFile);
        // Lengths are chosen so that ends can be told apart: at sixty frames a second A lasts 60
        // frames, B 30 and C 15, while D and E last 120.
        m_Binder = MakeBinder({{"A", 1.0}, {"B", 0.5}, {"C", 0.25}, {"D", 2.0}, {"E", 2.0}, {"PaintingSFX", 0.3}});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Instance is read after the engine has been torn down, since destroying the manager is
        // what clears it; a stale pointer would leak into the next test.
        EXPECT_EQ(SoundManager::Instance, nullptr) << "the manager forgets itself when destroyed";
    }

    // A manager like the game's, with `poolSize` effect sources and the test binder.
    SoundManager* Build(int poolSize = 4) {
        auto* root = Engine::GameObject::Create("SoundManager");
        auto source = [root](const std::string& name) {
            return Engine::GameObject::Create(name, root)->AddComponent<AudioSource>();
        };
        AudioSource* music = source("BackGround");
        music->SetLoop(true);
        AudioSource* voice = source("VoiceOver");
        std::vector<AudioSource*> pool;
        for (int i = 0; i < poolSize; ++i) pool.push_back(source("SFX" + std::to_string(i)));
        auto* manager = root->AddComponent<SoundManager>();
        manager->SetChannels(music, voice, pool);
        manager->AddClipBinder(m_Binder);
        return manager;
    }
    // Empty when the source holds no clip. An ended clip stays on its source, so this says what
    // was last put there, not what is playing.
    std::string ClipOf(const AudioSource* source) const { return source->Clip() ? source->Clip()->Name() : ""; }

    TempFolder m_Folder;
    // Uses m_Folder, so it has to be declared after it: members are initialised in order of
    // declaration.
    std::string m_StoreFile = (m_Folder.Path() / "preferences.json").string();
    std::shared_ptr<const AudioClipBinder> m_Binder;
};

TEST_F(SoundManagerTest, TheFifthOfFiveEffectsOnAPoolOfFourCutsOffTheFirst) {
    SoundManager* sound = Build(4);
    const auto& pool = sound->SFXAudioSources();
    for (const char* name : {"A", "B", "C", "D"}) sound->PlaySFX(name, false, 1);
    RunFrames(3);
    EXPECT_FLOAT_EQ(sound->PlaySFX("E", false, 1), 2.0f);
    EXPECT_EQ(ClipOf(pool[0]), "E");
    EXPECT_NEAR(pool[0]->PlaybackTime(), 0.0, 1e-9) << "the first source starts over with the newcomer";
    EXPECT_EQ(ClipOf(pool[1]), "B");
    EXPECT_EQ(ClipOf(pool[2]), "C");
    EXPECT_EQ(ClipOf(pool[3]), "D");
    for (AudioSource* s : pool) EXPECT_TRUE(s->IsPlaying());

    RunSeconds(0.5); // C (0.25 s) and B (0.5 s) have ended: the first free source in pool order is taken
    // C ended before B, but the pool is searched by position, not by who has been idle longest, so
    // source 1 comes before source 2.
    EXPECT_EQ(sound->GetUnusedAudioSourceForSFX(), pool[1]);
    sound->PlaySFX("A", false, 1);
    EXPECT_EQ(ClipOf(pool[1]), "A");
    EXPECT_FALSE(pool[2]->IsPlaying());
}

TEST_F(SoundManagerTest, ALoopingEffectIsStoppedTogetherWithItsTwin) {
    SoundManager* sound = Build(4);
    const auto& pool = sound->SFXAudioSources();
    EXPECT_FLOAT_EQ(sound->PlaySFX("PaintingSFX", true, 1), 0.3f);
    sound->PlaySFX("PaintingSFX", true, 1);
    sound->PlaySFX("D", true, 1);
    RunSeconds(5);
    EXPECT_TRUE(pool[0]->IsPlaying()) << "a looping effect keeps repeating";
    EXPECT_TRUE(pool[1]->IsPlaying()) << "the second start took a second source";
    // Stopping by name reaches every source that plays the clip; stopping just the first match
    // would leave the twin repeating for good.
    sound->StopSFX("PaintingSFX");
    EXPECT_FALSE(pool[0]->IsPlaying());
    EXPECT_FALSE(pool[1]->IsPlaying());
    EXPECT_TRUE(pool[2]->IsPlaying()) << "other effects are untouched";
    EXPECT_EQ(ClipOf(pool[2]), "D");
}

TEST_F(SoundManagerTest, AVoiceOverCutOffByANewerOneNeverCallsBack) {
    SoundManager* sound = Build();
    int first = 0, second = 0;
    sound->PlayVoiceOver(
        "D", [&] { ++first; }, 1);
    RunSeconds(0.5);
    sound->PlayVoiceOver(
        "B", [&] { ++second; }, 1);
    AudioSource* channel = sound->VoiceOverAudioSource();
    EXPECT_EQ(ClipOf(channel), "B");
    EXPECT_NEAR(channel->PlaybackTime(), 0.0, 1e-9) << "the first is cut off at once";
    // Both ends fall inside this wait: B has 0.5 s to go and the first line would have had 1.5 s,
    // so a count of 0 is not merely a callback still to come.
    RunSeconds(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SoundManagerTest, AMissingNameCallsBackAtOnceSoAChainGoesOn) {
    SoundManager* sound = Build();
    int chainEnded = 0;
    Engine::LogCapture log;
    // The callback runs inside the outer call and starts a line from there. The outer call must
    // not overwrite the state of that inner line when it resumes, or Stop() below would have
    // nothing to stop.
    sound->PlayVoiceOver(
        "Missing",
        [&] {
            sound->PlayVoiceOver(
                "A", [&] { ++chainEnded; }, 1);
        },
        1);
    // The callback ran before PlayVoiceOver returned and started the next line.
    EXPECT_EQ(ClipOf(sound->VoiceOverAudioSource()), "A");
    EXPECT_TRUE(sound->VoiceOverAudioSource()->IsPlaying());
    EXPECT_EQ(log.Count("Clip you are trying to Find does not exist in the array: Missing"), 1u);
    EXPECT_EQ(log.Count("Not able to find clip: Missing"), 1u);

    // The line the callback started is the one remembered: stopping drops its callback too.
    sound->Stop();
    EXPECT_FALSE(sound->VoiceOverAudioSource()->IsPlaying());
    RunSeconds(2);
    EXPECT_EQ(chainEnded, 0);

    sound->PlayVoiceOver(
        "Missing",
        [&] {
            sound->PlayVoiceOver(
                "A", [&] { ++chainEnded; }, 1);
        },
        1);
    RunSeconds(1);
    EXPECT_EQ(chainEnded, 1);
}

TEST_F(SoundManagerTest, ASequenceSkipsAMissingClipWithoutAGap) {
    SoundManager* sound = Build();
    AudioSource* channel = sound->VoiceOverAudioSource();
    int done = 0;
    Engine::LogCapture log;
    sound->PlayVoiceOver(
        {"A", "Missing", "B"}, [&] { ++done; }, 1);
    EXPECT_TRUE(log.Contains("Clip you are trying to Find does not exist in the array: Missing"));
    EXPECT_EQ(ClipOf(channel), "A");
    RunFrames(60); // A's second is over: B starts in the same frame
    EXPECT_EQ(ClipOf(channel), "B");
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_NEAR(channel->PlaybackTime(), 0.0, 1e-9);
    // B takes 30 frames, so after 29 the callback is still due and the thirtieth brings it: 60 +
    // 30 frames, with no extra frame between the clips.
    RunFrames(29);
    EXPECT_EQ(done, 0);
    RunFrames(1);
    EXPECT_EQ(done, 1) << "called back as B ends, after 1.5 s in all";
}

TEST_F(SoundManagerTest, ASequenceWithDelaysPausesAfterEachPlayedClip) {
    SoundManager* sound = Build();
    AudioSource* channel = sound->VoiceOverAudioSource();
    int done = 0;
    sound->PlayVoiceOver(
        {"C", "Missing", "B"}, {0.5f, 9.0f, 0.25f}, [&] { ++done; }, 1);
    // C takes 15 frames and its pause 30, so B starts on frame 45 and frame 44 is the last silent
    // one.
    RunFrames(44); // C 0.25 s, then 0.5 s of pause (the missing clip's 9 s are not waited)
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(ClipOf(channel), "C");
    RunFrames(1);
    EXPECT_EQ(ClipOf(channel), "B");
    // Pauses belong to the places in the list that was asked for: B is third and gets the third
    // value, 0.25 s. Had the missing clip merely been dropped from the names, B would wait 9 s.
    // The pause after the last clip counts too: 30 + 15 frames before the callback.
    RunFrames(44); // B 0.5 s and its pause of 0.25 s
    EXPECT_EQ(done, 0);
    RunFrames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(SoundManagerTest, StopSilencesOnlyTheVoiceOverAndDropsItsCallback) {
    SoundManager* sound = Build();
    sound->Stop(); // before any voice-over: nothing happens
    sound->PlayBackGroundMusic("D", 1);
    sound->PlaySFX("E", false, 1);
    int called = 0;
    sound->PlayVoiceOver(
        "A", [&] { ++called; }, 1);
    RunSeconds(0.5);
    sound->Stop();
    EXPECT_FALSE(sound->VoiceOverAudioSource()->IsPlaying());
    EXPECT_TRUE(sound->IsBGMusicPlaying());
    EXPECT_TRUE(sound->SFXAudioSources()[0]->IsPlaying());
    RunSeconds(1);
    EXPECT_EQ(called, 0);
}

TEST_F(SoundManagerTest, ASequenceWithNoBinderWarnsAndLeavesTheOldLineToStop) {
    SoundManager* sound = Build();
    int oldCalled = 0, newCalled = 0;
    sound->PlayVoiceOver(
        "D", [&] { ++oldCalled; }, 1);
    sound->RemoveClipBinder(m_Binder);
    Engine::LogCapture log;
    // Without a binder the sequence gives up before it touches the channel or the routine in
    // progress, and its own callback is not run. This differs from a single missing name, whose
    // callback runs at once.
    sound->PlayVoiceOver(
        {"A", "B"}, [&] { ++newCalled; }, 1);
    EXPECT_TRUE(log.Contains("Not able to find clips: "));
    EXPECT_TRUE(sound->VoiceOverAudioSource()->IsPlaying()) << "the channel still says the old line";
    sound->Stop(); // the old routine is still the remembered one
    EXPECT_FALSE(sound->VoiceOverAudioSource()->IsPlaying());
    RunSeconds(3);
    EXPECT_EQ(oldCalled, 0);
    EXPECT_EQ(newCalled, 0);
}

TEST_F(SoundManagerTest, LookupAsksBindersInOrderAndLogsEachMiss) {
    SoundManager* sound = Build();
    auto second = MakeBinder({{"OnlyInSecond", 0.75}, {"A", 9.0}});
    sound->AddClipBinder(second);
    Engine::LogCapture log;
    EXPECT_FLOAT_EQ(sound->PlaySFX("A", false, 1), 1.0f) << "the first binder wins";
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FLOAT_EQ(sound->PlaySFX("OnlyInSecond", false, 1), 0.75f);
    EXPECT_EQ(log.Count("Clip you are trying to Find does not exist in the array: OnlyInSecond"), 1u)
        << "the first binder logs its miss although the second has it";
    EXPECT_FALSE(log.Contains("Not able to find clip"));

    sound->PlayBackGroundMusic("D", 1);
    log.Clear();
    EXPECT_FLOAT_EQ(sound->PlayBackGroundMusic("Nowhere", 1), 0.0f);
    // Both binders are asked and log a miss, then the manager adds its own line: three in all for
    // one name. The length returned is 0.
    EXPECT_EQ(log.Count("does not exist in the array: Nowhere"), 2u);
    EXPECT_EQ(log.Count("Not able to find clip: Nowhere"), 1u);
    EXPECT_EQ(ClipOf(sound->BackGroundAudioSource()), "D") << "the music is not touched";
    EXPECT_TRUE(sound->IsBGMusicPlaying());

    // Sequences take every clip from the first binder only.
    sound->PlayVoiceOver({"OnlyInSecond", "C"}, nullptr, 1);
    EXPECT_EQ(ClipOf(sound->VoiceOverAudioSource()), "C");

    log.Clear();
    sound->AddClipBinder(second);
    sound->RemoveClipBinder(MakeBinder({}));
    EXPECT_EQ(log.Count("Already added"), 1u);
    EXPECT_EQ(log.Count("Not need to remove"), 1u);
}

TEST_F(SoundManagerTest, VolumesMultiplyApplyAsTheRulesSayAndSurviveARestart) {
    SoundManager* sound = Build();
    sound->PlayBackGroundMusic("D", 0.5f);
    // The new setting replaces the source's volume outright: the 0.5 given to the play call is
    // dropped, which is why 0.3 is expected and not 0.15. The factor counts again with the next
    // play, 0.5 x 0.3 = 0.15.
    sound->SetBackGroundVolume(0.3f);
    EXPECT_FLOAT_EQ(sound->BackGroundAudioSource()->Volume(), 0.3f) << "playing music takes the new volume";
    sound->PlayBackGroundMusic("D", 0.5f);
    EXPECT_FLOAT_EQ(sound->BackGroundAudioSource()->Volume(), 0.15f);

    sound->PlaySFX("E", false, 1);
    sound->SetSFXVolume(0.5f);
    EXPECT_FLOAT_EQ(sound->SFXAudioSources()[0]->Volume(), 1.0f) << "a playing effect keeps its volume";
    sound->PlaySFX("E", false, 0.5f);
    EXPECT_FLOAT_EQ(sound->SFXAudioSources()[1]->Volume(), 0.25f);
    sound->SetVoiceOverVolume(0.4f);
    sound->PlayVoiceOver("A", nullptr, 0.5f);
    EXPECT_FLOAT_EQ(sound->VoiceOverAudioSource()->Volume(), 0.2f);

    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    EXPECT_FLOAT_EQ(store.GetFloat("BackGroundVolume"), 0.3f);
    store.Save(); // the setters leave saving to the next save of the store
    // A new run: nothing in memory, the store read again from its file.
    ResetEngineState();
    store.Open(m_StoreFile);
    SoundManager* again = Build();
    EXPECT_FLOAT_EQ(again->BackGroundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(again->SFXVolume(), 0.5f);
    EXPECT_FLOAT_EQ(again->VoiceOverVolume(), 0.4f);

    // The engine is reset first so that Build() makes the manager in charge and not a newcomer
    // beside the old one.
    ResetEngineState();
    store.DeleteAll();
    EXPECT_FLOAT_EQ(Build()->BackGroundVolume(), 1.0f) << "a missing key reads as full volume";
}

TEST_F(SoundManagerTest, MutingKeepsChannelsPlayingSilently) {
    SoundManager* sound = Build();
    sound->PlayBackGroundMusic("D", 1);
    sound->PlaySFX("D", false, 1);
    sound->PlayVoiceOver("D", nullptr, 1);
    sound->MuteBackGroundSound(true);
    sound->MuteSFXSound(true);
    sound->MuteVoiceOverSound(true);
    for (AudioSource* s : sound->SFXAudioSources()) EXPECT_TRUE(s->Mute());
    RunSeconds(1);
    EXPECT_TRUE(sound->BackGroundAudioSource()->Mute());
    EXPECT_TRUE(sound->IsBGMusicPlaying());
    EXPECT_TRUE(sound->SFXAudioSources()[0]->IsPlaying());
    EXPECT_TRUE(sound->VoiceOverAudioSource()->IsPlaying());
    EXPECT_FLOAT_EQ(sound->BackGroundVolume(), 1.0f) << "stored volumes are not changed by muting";
    sound->MuteVoiceOverSound(false);
    EXPECT_FALSE(sound->VoiceOverAudioSource()->Mute());
    EXPECT_NEAR(sound->VoiceOverAudioSource()->PlaybackTime(), 1.0, 1e-3) << "the rest of the clip is heard";
}

TEST_F(SoundManagerTest, AbsentChannelsDoNothingButNamesStillGiveLengths) {
    SoundManager* sound = Build();
    // Build() has set real channels; this call takes them away again, leaving the manager with a
    // binder but nothing to play on. Lengths come from the lookup and are still returned.
    sound->SetChannels(nullptr, nullptr, {});
    int called = 0;
    EXPECT_FLOAT_EQ(sound->PlaySFX("A", true, 1), 1.0f);
    EXPECT_FLOAT_EQ(sound->PlayBackGroundMusic("B", 1), 0.5f);
    EXPECT_FALSE(sound->IsBGMusicPlaying());
    EXPECT_EQ(sound->GetUnusedAudioSourceForSFX(), nullptr);
    // The absent channel outweighs the missing name: with a voice channel this callback would run
    // at once, here it is dropped.
    sound->PlayVoiceOver(
        "Missing", [&] { ++called; }, 1);
    sound->PlayVoiceOver(
        {"A"}, [&] { ++called; }, 1);
    sound->StopSFX("A");
    sound->MuteSFXSound(true);
    sound->Stop();
    RunSeconds(2);
    EXPECT_EQ(called, 0) << "without a voice-over channel no callback is ever called";
}

TEST_F(SoundManagerTest, RandomFormsPlayOneOfTheirNames) {
    SoundManager* sound = Build();
    std::map<std::string, int> picked;
    // Sixty rounds make a false alarm negligible: with even odds the chance that one of three
    // names is never drawn is about 3 x (2/3)^60, less than one in a billion. Stopping the clip at
    // the end of a round frees source 0, so that the next pick lands there again.
    for (int i = 0; i < 60; ++i) {
        const float length = sound->PlaySFXRandom(1, false, {"A", "B", "C"});
        picked[ClipOf(sound->SFXAudioSources()[0])]++;
        EXPECT_FLOAT_EQ(length, sound->SFXAudioSources()[0]->Clip()->Length());
        sound->StopSFX(sound->SFXAudioSources()[0]->Clip());
    }
    EXPECT_EQ(picked.size(), 3u);
    int called = 0;
    sound->PlayVoiceOverRandom(
        {"C", "B"}, [&] { ++called; }, 1);
    const std::string line = ClipOf(sound->VoiceOverAudioSource());
    EXPECT_TRUE(line == "C" || line == "B");
    RunSeconds(0.5);
    EXPECT_EQ(called, 1);
}

TEST_F(SoundManagerTest, TheFirstManagerStaysAndSurvivesSceneChanges) {
    SoundManager* first = Build();
    EXPECT_EQ(SoundManager::Instance, first);
    EXPECT_EQ(first->gameObject().SceneHandle(), Engine::World::PERSISTENT_SCENE);
    // Written straight into the store, past the first manager, so that 0.7 can reach the second
    // one only by its own reading.
    Engine::PreferencesStore::Instance().SetFloat("SFXVolume", 0.7f);
    SoundManager* second = Build();
    // The mark is set at once, but the object is still read on the next line; the pointer is not
    // used after the frame has run.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FLOAT_EQ(second->SFXVolume(), 0.7f) << "the newcomer read the store before it went";
    EXPECT_EQ(SoundManager::Instance, first);
    RunFrames(1);
    EXPECT_EQ(Engine::GameObject::Find("SoundManager"), &first->gameObject());
}

TEST_F(SoundManagerTest, ACaptureHearsEveryStartedSoundByTheNameAskedAndItsChannel) {
    using Corvane::Sound::SoundCapture;
    using Corvane::Sound::SoundChannel;
    SoundManager* sound = Build(2);
    SoundCapture heard;
    sound->PlayBackGroundMusic("D");
    sound->PlaySFX("PaintingSFX");
    sound->PlaySFX("Missing"); // found nowhere: nothing is heard
    sound->PlayVoiceOver(std::vector<std::string>{"A", "Missing", "B"});
    // A ends after 1 s and B runs from there to 1.5 s, so at 1.2 s C cuts B off. B is in the list
    // all the same, because a sound is noted as it starts; Missing is not there for either
    // channel.
    RunSeconds(1.2);
    sound->PlayVoiceOver("C");
    RunFrames(1);
    EXPECT_EQ(heard.Sounds(), (std::vector<SoundCapture::Played>{{SoundChannel::BackGround, "D"},
                                                                 {SoundChannel::SFX, "PaintingSFX"},
                                                                 {SoundChannel::VoiceOver, "A"},
                                                                 {SoundChannel::VoiceOver, "B"},
                                                                 {SoundChannel::VoiceOver, "C"}}));
}

namespace {
// Stands for a scene's component that asks for a line and wants to hear when it has ended.
class LineOwner : public Engine::Component {};
} // namespace

TEST_F(SoundManagerTest, ALineSaidThroughTheFacadeCallsBackOnlyWhileItsOwnerLives) {
    namespace Sound = Corvane::Sound;
    Build();
    struct Case {
        const char* what;
        bool sequence;     // a list of lines instead of one
        bool destroyOwner; // the owner's object is destroyed while the line plays
        int expectedCalls;
    };
    const Case cases[] = {
        {"a line, owner alive", false, false, 1},
        {"a line, owner destroyed", false, true, 0},
        {"a list of lines, owner alive", true, false, 1},
        {"a list of lines, owner destroyed", true, true, 0},
    };
    // One manager serves all four cases, so a case waits until its lines have ended: 2.5 s in all,
    // against 1.5 s for the list. The counter is local to the round, and the callbacks hold a
    // reference to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* owner = Engine::GameObject::Create("owner")->AddComponent<LineOwner>();
        int calls = 0;
        if (c.sequence)
            Sound::Say(std::vector<std::string>{"B", "A"}, owner, [&calls] { ++calls; });
        else
            Sound::Say("A", owner, [&calls] { ++calls; });
        RunSeconds(0.5);
        // In the list cases B has just ended here and A is starting, so a callback after the first
        // clip rather than the last would be caught.
        EXPECT_EQ(calls, 0) << "the line is still playing";
        if (c.destroyOwner) Engine::Object::Destroy(&owner->gameObject());
        RunSeconds(2);
        EXPECT_EQ(calls, c.expectedCalls);
        if (!c.destroyOwner) Engine::Object::Destroy(&owner->gameObject());
        RunFrames(1);
    }

    // A callback without an owner runs whatever became of the scene.
    int unowned = 0;
    Sound::Say("B", Sound::Then::Unowned([&unowned] { ++unowned; }));
    RunSeconds(1);
    EXPECT_EQ(unowned, 1);
}

TEST_F(SoundManagerTest, WithoutAManagerTheFacadeIsSilentAndALinesCallbackRunsAtOnce) {
    namespace Sound = Corvane::Sound;
    ASSERT_EQ(SoundManager::Instance, nullptr);
    auto* owner = Engine::GameObject::Create("owner")->AddComponent<LineOwner>();
    int calls = 0;
    // With no manager there is no clip to wait for, so the callback runs inside Say(), before any
    // frame; the counts are checked without running one.
    Sound::Say("A", owner, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "the steps waiting for the line still go on";
    Sound::Say(std::vector<std::string>{"A", "B"}, owner, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    // The calls from here on have no result to check: they must just return while Instance is
    // null.
    Sound::Play("A");
    Sound::PlayMusic("D");
    Sound::Mute(Corvane::Sound::SoundChannel::SFX, true);
    Sound::StopSaying();
}
