/*
 * Checks how a table of named sounds is read from a JSON file, decoded and looked up, and how the
 * game's sound manager is set up from it. The tests write small sound and JSON files into a
 * temporary folder, make it the assets folder, load by relative path and then inspect the clips
 * and the captured log. The assets folder is global state, so both fixtures remember the old path
 * in SetUp and put it back in TearDown. One test leaves the temporary files aside and holds the
 * game's own data file against the list of clip names in code.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "core/sound/AudioClipBinder.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/ClipBinderData.h"
#include "core/sound/CreateSoundManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/PreferencesStore.h"
#include "engine/io/TextureCache.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "unit/audio_test_sounds.h"

using Corvane::Sound::AudioClipBinder;
using Mooncap::AudioClipNames::AudioClipName;

// Binder data files in a temporary assets folder.
class ClipBinderDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The assets folder is one setting for the whole process, so the old path is kept before
        // the temporary one replaces it; the relative paths in the tests then resolve inside
        // m_Folder.
        m_OldAssets = Engine::AssetFolder::Path();
        Engine::AssetFolder::Set(m_Folder.Path().string());
    }
    void TearDown() override { Engine::AssetFolder::Set(m_OldAssets); }
    void WriteData(const std::string& text) { AudioTest::WriteFile(m_Folder.Path() / "data/clips.json", text); }
    std::string DataPath() const { return (m_Folder.Path() / "data/clips.json").string(); }

    TempFolder m_Folder;
    std::string m_OldAssets;
};

// Three ways to have no clip are told apart here: an empty string and null are accepted silently,
// while a named file that is absent costs one log line. In all three the binding stays in the list
// with a null clip, so the six entries keep the order and indices of the file.
TEST_F(ClipBinderDataTest, LoadsBindingsInOrderAndDecodesTheirSounds) {
    AudioTest::WriteFile(m_Folder.Path() / "audio/vo/hm.wav", AudioTest::ToneWav(0.5));
    AudioTest::WriteFile(m_Folder.Path() / "audio/sfx/pop.wav", AudioTest::ToneWav(0.125));
    WriteData(R"({"name": "Test", "m_ClipBindings": [
        {"Name": "VO/21_Hmmmm", "Discription": "Hmmm...", "audioClip": "audio/vo/hm.wav"},
        {"Name": "PopupOpenSFX", "audioClip": "audio/sfx/pop.wav"},
        {"Name": "SamePop", "audioClip": "audio/sfx/pop.wav"},
        {"Name": "NotRecorded", "audioClip": ""},
        {"Name": "AlsoNotRecorded", "audioClip": null},
        {"Name": "Lost", "audioClip": "audio/sfx/lost.wav"}]})");
    Engine::LogCapture log;
    auto binder = AudioClipBinder::Load("data/clips.json");
    ASSERT_TRUE(binder);
    ASSERT_EQ(log.Lines().size(), 1u) << "only the missing sound file is reported";
    EXPECT_TRUE(log.Contains("audio/sfx/lost.wav"));

    const auto& bindings = binder->Bindings();
    ASSERT_EQ(bindings.size(), 6u);
    EXPECT_EQ(bindings[0].Name, "VO/21_Hmmmm");
    EXPECT_EQ(bindings[0].Discription, "Hmmm...");
    EXPECT_EQ(bindings[1].Name, "PopupOpenSFX");
    EXPECT_EQ(bindings[2].audioClip, bindings[1].audioClip) << "one file is decoded once";
    for (size_t i : {3u, 4u, 5u}) EXPECT_EQ(bindings[i].audioClip, nullptr) << bindings[i].Name;

    log.Clear();
    auto hm = binder->GetAudioClip("VO/21_Hmmmm");
    ASSERT_TRUE(hm);
    EXPECT_FLOAT_EQ(hm->Length(), 0.5f);
    EXPECT_EQ(binder->GetAudioClip("vo/21_hmmmm"), nullptr) << "names are compared exactly";
    EXPECT_EQ(binder->GetAudioClip("NotRecorded"), nullptr);
    // The result keeps the places of the names asked for: a miss leaves a null at its index
    // instead of shortening the list, so callers can match clips to names by position.
    const auto clips = binder->GetAudioClips({"PopupOpenSFX", "Lost", "Nobody"});
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_TRUE(clips[0]);
    EXPECT_FALSE(clips[1]);
    EXPECT_FALSE(clips[2]);
    // A binding without a sound logs the same miss as an unknown name, and the list lookup reports
    // its misses one by one like the single lookup.
    for (const char* name : {"vo/21_hmmmm", "NotRecorded", "Lost", "Nobody"})
        EXPECT_EQ(log.Count(std::string("Clip you are trying to Find does not exist in the array: ") + name), 1u);
}

// Sounds decoded on the loader thread give the same bindings; the bad file's line comes when it is handed over,
// once, whether the loader or the main thread decoded it (asked for at once, or after the loader is done).
TEST_F(ClipBinderDataTest, BackgroundLoadHandsOverTheSameSoundsOnTheMainThread) {
    AudioTest::WriteFile(m_Folder.Path() / "audio/vo/hm.wav", AudioTest::ToneWav(0.5));
    AudioTest::WriteFile(m_Folder.Path() / "audio/sfx/pop.wav", AudioTest::ToneWav(0.125));
    WriteData(R"({"name": "Test", "m_ClipBindings": [
        {"Name": "VO/21_Hmmmm", "audioClip": "audio/vo/hm.wav"},
        {"Name": "PopupOpenSFX", "audioClip": "audio/sfx/pop.wav"},
        {"Name": "SamePop", "audioClip": "audio/sfx/pop.wav"},
        {"Name": "NotRecorded", "audioClip": ""},
        {"Name": "Lost", "audioClip": "audio/sfx/lost.wav"}]})");
    // Both turns must end alike. With true, Lost is the first clip asked for, while the loader may
    // still be busy; with false, another clip is fetched first.
    for (const bool askAtOnce : {true, false}) {
        Engine::LogCapture log;
        auto binder = AudioClipBinder::LoadInBackground("data/clips.json");
        ASSERT_TRUE(binder);
        if (!askAtOnce) {
            // Let the loader finish first: a clip asked for afterwards comes from it.
            auto hm = binder->GetAudioClip("VO/21_Hmmmm");
            ASSERT_TRUE(hm);
            EXPECT_FLOAT_EQ(hm->Length(), 0.5f);
        }
        EXPECT_EQ(binder->GetAudioClip("Lost"), nullptr);
        EXPECT_EQ(log.Count("audio/sfx/lost.wav"), 1u) << "the missing sound file is reported when handed over";
        const auto& bindings = binder->Bindings();
        ASSERT_EQ(bindings.size(), 5u);
        ASSERT_TRUE(bindings[0].audioClip);
        EXPECT_FLOAT_EQ(bindings[0].audioClip->Length(), 0.5f);
        ASSERT_TRUE(bindings[1].audioClip);
        EXPECT_EQ(bindings[2].audioClip, bindings[1].audioClip) << "one file is decoded once";
        EXPECT_EQ(bindings[3].audioClip, nullptr);
        EXPECT_EQ(bindings[4].audioClip, nullptr);
        EXPECT_EQ(log.Count("audio/sfx/lost.wav"), 1u) << "and only once";
    }
}

// A page without threads: the loader's work is done between frames, and a long Ogg sound takes a slice of
// each (WorkHere(0) does one step) instead of the whole file in one frame. A sound asked for midway is
// finished there and then.
TEST_F(ClipBinderDataTest, WithoutAWorkerAnOggSoundDecodesASliceAtATime) {
    // Sound decoding shares the work queue of TextureCache, so its switch and WorkHere govern the
    // loader here. The worker has to be off before the background load starts, or the steps could
    // not be counted.
    Engine::TextureCache::UseWorkerThread(false);
    AudioTest::WriteFile(m_Folder.Path() / "audio/music/tune.ogg", AudioTest::SoundFixture("tone_long.ogg"));
    AudioTest::WriteFile(m_Folder.Path() / "audio/vo/hm.ogg", AudioTest::SoundFixture("tone_mono.ogg"));
    WriteData(R"({"m_ClipBindings": [{"Name": "Tune", "audioClip": "audio/music/tune.ogg"},
                                     {"Name": "Hm", "audioClip": "audio/vo/hm.ogg"}]})");
    Engine::LogCapture log;
    auto binder = AudioClipBinder::LoadInBackground("data/clips.json");
    ASSERT_TRUE(binder);
    // WorkHere returns whether work is left after its step, so the last step returns false and is
    // not counted by the loop; starting at 1 makes up for it. The long sound has 22050 frames:
    // 8192 + 8192 + 5666 is three steps, and the short sound is the fourth.
    int slices = 1;
    while (Engine::TextureCache::WorkHere(0)) ++slices;
    EXPECT_EQ(slices, 4) << "a second of sound in slices of 8192 frames, then the short one";
    ASSERT_TRUE(binder->GetAudioClip("Tune"));
    EXPECT_FLOAT_EQ(binder->GetAudioClip("Tune")->Length(), 1.0f);

    auto midway = AudioClipBinder::LoadInBackground("data/clips.json");
    // One step decodes the first 8192 frames of Tune, leaving 13858 for GetAudioClip to finish on
    // the spot.
    EXPECT_TRUE(Engine::TextureCache::WorkHere(0));
    const auto tune = midway->GetAudioClip("Tune");
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->Frames(), 22050u) << "the rest decoded when asked for";
    EXPECT_TRUE(Engine::TextureCache::WorkHere(0)) << "the short sound still waits";
    EXPECT_FALSE(Engine::TextureCache::WorkHere(10));
    EXPECT_TRUE(log.Lines().empty());
    // The switch is static and outlives this test, so the worker is turned on again for those that
    // follow.
    Engine::TextureCache::UseWorkerThread(true);
}

TEST_F(ClipBinderDataTest, AMalformedFileNamesThePlaceAndWhatWasExpectedAndLoadsNothing) {
    const struct {
        std::string text;
        // Either line and column, both counted from 1, or the path to the value. In the first case
        // column 26 is the closing quote of the second key, where the parser gives up, not column
        // 16 where that key begins. In the nesting cases the 17th open level is named: column 17
        // for bare lists, and column 80 where three levels are already open and the brackets start
        // at column 67, since 67 + 13 = 80.
        const char* place;
        const char* expected;
    } cases[] = {
        {"{\"m_ClipBindings\": [\n  {\"Name\": \"A\" \"audioClip\": \"a.wav\"}]}", "clips.json:2:26", "valid JSON"},
        {"", "clips.json:1:1", "valid JSON"},
        {std::string(300000, '['), "clips.json:1:17", "at most 16 levels of nested lists and objects"},
        {R"({"m_ClipBindings": [{"Name": "A", "audioClip": "", "Discription": )" + std::string(300000, '[') + "]}]}",
         "clips.json:1:80", "at most 16 levels"},
        {"[]", "clips.json:1:1", "an object"},
        {R"({"name": "X"})", "clips.json:1:1", "\"m_ClipBindings\" list"},
        {R"({"m_ClipBindings": {}})", "m_ClipBindings", "a list"},
        {R"({"m_ClipBindings": [], "clips": []})", "\"clips\"", "only the keys"},
        {R"({"m_ClipBindings": [], "name": 3})", "name", "a string"},
        {R"({"m_ClipBindings": ["BGMusic"]})", "m_ClipBindings[0]", "an object"},
        {R"({"m_ClipBindings": [{"audioClip": ""}]})", "m_ClipBindings[0]", "a \"Name\""},
        {R"({"m_ClipBindings": [{"Name": "A"}]})", "m_ClipBindings[0]", "an \"audioClip\""},
        {R"({"m_ClipBindings": [{"Name": "", "audioClip": ""}]})", "m_ClipBindings[0].Name", "a non-empty string"},
        {R"({"m_ClipBindings": [{"Name": 7, "audioClip": ""}]})", "m_ClipBindings[0].Name", "a non-empty string"},
        {R"({"m_ClipBindings": [{"Name": "A", "audioClip": 1}]})", "clips.json:1:48: m_ClipBindings[0].audioClip",
         "a string"},
        {R"({"m_ClipBindings": [{"Name": "A", "audioClip": "", "Discription": []}]})", "m_ClipBindings[0].Discription",
         "a string"},
        {R"({"m_ClipBindings": [{"Name": "A", "audioclip": ""}]})", "m_ClipBindings[0].\"audioclip\"", "only the keys"},
        {R"({"m_ClipBindings": [{"Name": "A", "audioClip": "/etc/passwd"}]})", "m_ClipBindings[0].audioClip",
         "a path inside the assets folder"},
        {R"({"m_ClipBindings": [{"Name": "A", "audioClip": "audio/../../x.wav"}]})", "m_ClipBindings[0].audioClip",
         "a path inside the assets folder"},
        {R"({"m_ClipBindings": [{"Name": "A", "audioClip": ""}, {"Name": "A", "audioClip": ""}]})",
         "m_ClipBindings[1].Name", "a name not used before (\"A\" is also m_ClipBindings[0])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteData(c.text);
        Engine::LogCapture log;
        EXPECT_EQ(AudioClipBinder::Load("data/clips.json"), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].text;
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
        EXPECT_NE(line.find(DataPath()), std::string::npos) << line;
        // The place must stand directly before the word "expected", so a case passes only if the
        // position or path ends there and is not merely mentioned somewhere in the line.
        EXPECT_NE(line.find(std::string(c.place) + ": expected "), std::string::npos) << line;
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
    }
}

TEST_F(ClipBinderDataTest, AMissingDataFileLogsOneLine) {
    Engine::LogCapture log;
    EXPECT_EQ(AudioClipBinder::Load("data/none.json"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("data/none.json"));
}

TEST(GameClipBinderData, BindsEveryClipNameOnceToASoundFile) {
    // The game's own data file is read here, not a temporary one, so a clip name added in code
    // without a binding fails this test.
    const std::string path = std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/" + Corvane::Sound::GAME_CLIP_BINDER_FILE;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Engine::LogCapture log;
    const auto entries = Corvane::Sound::ParseClipBinderData(text, path);
    ASSERT_TRUE(entries) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    std::set<std::string> bound;
    for (const auto& entry : *entries) {
        EXPECT_FALSE(entry.File.empty()) << entry.Name << " has no sound";
        bound.insert(entry.Name);
    }
    // A set drops duplicates, so two constants with the same text would make it smaller than ALL.
    // The comparison runs one way: each constant needs a binding, while the file may hold names
    // that no constant has.
    const std::set<std::string> names(AudioClipName::ALL.begin(), AudioClipName::ALL.end());
    EXPECT_EQ(names.size(), AudioClipName::ALL.size()) << "every constant names its own binding";
    for (const std::string& name : names) EXPECT_TRUE(bound.count(name)) << name << " is not in " << path;
}

class CreateSoundManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base class goes first; then the folder and the preferences are pointed at temporary
        // files. Both must be in place before a manager is created, since a new one reads its
        // volumes from the store.
        EngineFixture::SetUp();
        m_OldAssets = Engine::AssetFolder::Path();
        Engine::AssetFolder::Set(m_Folder.Path().string());
        Engine::PreferencesStore::Instance().Open((m_Folder.Path() / "preferences.json").string());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::AssetFolder::Set(m_OldAssets);
    }
    TempFolder m_Folder;
    std::string m_OldAssets;
};

TEST_F(CreateSoundManagerTest, BuildsTheChannelsLoadsTheGameBinderAndKeepsTheFirstManager) {
    AudioTest::WriteFile(m_Folder.Path() / "audio/music/BGMusic.wav", AudioTest::ToneWav(0.5));
    const std::string data = R"({"m_ClipBindings": [{"Name": "BGMusic", "audioClip": "audio/music/BGMusic.wav"}]})";
    AudioTest::WriteFile(m_Folder.Path() / Corvane::Sound::GAME_CLIP_BINDER_FILE, data);
    Corvane::Sound::CreateSoundManager();
    auto* sound = Corvane::Sound::SoundManager::Instance;
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->SFXAudioSources().size(), static_cast<size_t>(Corvane::Sound::SFX_POOL_SIZE));
    EXPECT_FLOAT_EQ(sound->PlayBackGroundMusic(AudioClipName::BGMusic, 1), 0.5f);
    RunSeconds(2);
    EXPECT_TRUE(sound->IsBGMusicPlaying()) << "the background channel loops";

    Engine::LogCapture log;
    Corvane::Sound::CreateSoundManager();
    // A frame is run before looking, so that whatever the second call made has been cleared away
    // and Find can give only the first manager's object.
    RunFrames(1);
    EXPECT_EQ(Corvane::Sound::SoundManager::Instance, sound);
    EXPECT_EQ(Engine::GameObject::Find("SoundManager"), &sound->gameObject());
    EXPECT_TRUE(log.Lines().empty()) << "the newcomer loads nothing";
}
