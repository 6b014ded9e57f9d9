/*
 * Exercises the asset check at two levels. The fixture builds a small valid asset folder in a
 * temporary place; its tests break parts of it and mostly call Check, which hands the folder to
 * CheckAssets and returns the problems found. The command tests and those on the built assets use
 * RunAssetCheck, which takes no folder: they point the process-wide AssetFolder at theirs, judge
 * the exit code and the captured log, then put the old path back.
 */
#include "app/AssetCheck.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/sound/AudioClipName.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Png.h"
#include "support/TempFolder.h"
#include "uikit/UiKit.h"

namespace Mooncap::Helper {
namespace {
namespace fs = std::filesystem;
using App::CheckAssets;
using App::RunAssetCheck;
using AudioClipNames::AudioClipName;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

// Replaces a file that already exists, which lets a test overwrite what SetUp wrote. The stream is
// a temporary, so the file is flushed and closed on return.
void WriteFile(const fs::path& path, const std::string& bytes) {
    // An output stream does not create folders, so without this the write would silently produce
    // nothing in a new folder.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A tenth of a second of quiet 16-bit mono PCM.
std::string SmallWav() {
    // WAV numbers are little-endian, so the lowest byte goes first: 22050 is 0x5622 and becomes 22
    // 56 00 00.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint32_t frames = 2205;
    // The RIFF size counts everything after itself: 36 bytes of headers and 2205 * 2 = 4410 of
    // samples, 4446 in all. The byte rate 44100 is 22050 frames of 2 bytes each.
    return "RIFF" + u32(36 + frames * 2) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) + u16(2) +
           u16(16) + "data" + u32(frames * 2) + std::string(frames * 2, '\0');
}

// One line per problem, streamed into failure messages so that a wrong count shows what was found.
std::string Problems(const std::vector<AssetProblem>& problems) {
    std::string text;
    for (const auto& p : problems) text += p.file + " | " + p.name + " | " + p.what + "\n";
    return text;
}

// A complete asset folder: every clip name bound to a good sound, a data file naming one good picture, and the
// frame's one required picture.
class AssetCheckTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test judges a half-built
    // folder.
    void SetUp() override {
        WriteFile(Root() / "audio/ok.wav", SmallWav());
        nlohmann::json bindings = nlohmann::json::array();
        for (const char* name : AudioClipName::ALL) bindings.push_back({{"Name", name}, {"audioClip", "audio/ok.wav"}});
        m_Binder = {{"name", "Test"}, {"m_ClipBindings", bindings}};
        WriteBinder();
        Engine::Image picture(4, 4);
        fs::create_directories(Root() / "art");
        ASSERT_TRUE(Engine::SavePngFile((Root() / "art/ok.png").string(), picture));
        WriteFile(Root() / "data/characters.json", R"({"characters": [{"image": "art/ok.png"}]})");
    }

    const fs::path& Root() const { return m_Folder.Path(); }
    // Edits to m_Binder reach the check only once this has written them to disk.
    void WriteBinder() { WriteFile(Root() / "data/audio_clips.json", m_Binder.dump(2)); }
    // Returns a reference into m_Binder, so assigning through it edits the document in place. An
    // unknown name throws and fails the test instead of adding an entry.
    nlohmann::json& Binding(const std::string& name) {
        for (auto& b : m_Binder["m_ClipBindings"])
            if (b["Name"] == name) return b;
        throw std::runtime_error("no binding " + name);
    }
    std::vector<AssetProblem> Check() { return CheckAssets(Root().string(), REQUIRED_ART); }

    // Stands in for the game's own list of frame pictures, so one small PNG is enough for a
    // complete folder.
    static constexpr std::array<const char*, 1> REQUIRED_ART{"art/ok.png"};
    TempFolder m_Folder;
    nlohmann::json m_Binder;
};

// The second Check runs only when the first has failed, to fill the message.
TEST_F(AssetCheckTest, ACompleteFolderHasNoProblem) { EXPECT_THAT(Check(), IsEmpty()) << Problems(Check()); }

// The fixture's folder satisfies Check but has no frame logo, which the command requires. Exit
// code 1 could come from other faults too, so the log line is what ties the failure to the
// picture.
TEST_F(AssetCheckTest, TheCommandLogsEachProblemAndFailsWithoutTheFramePictures) {
    Engine::LogCapture log;
    const std::string previous = Engine::AssetFolder::Path();
    Engine::AssetFolder::Set(Root().string());
    EXPECT_EQ(RunAssetCheck(), 1);
    // The checks before this are EXPECT, not ASSERT: a failing ASSERT would return early and leave
    // later tests with a deleted folder.
    Engine::AssetFolder::Set(previous);
    EXPECT_TRUE(log.Contains("Asset check: art/frame/logo.png (frame art): "));
}

TEST_F(AssetCheckTest, EachBrokenClipOrPictureIsReportedWithItsFileAndName) {
    auto& bindings = m_Binder["m_ClipBindings"];
    // remove_if moves the kept bindings forward and erase drops the tail, which leaves BGMusic
    // without a binding.
    bindings.erase(
        std::remove_if(bindings.begin(), bindings.end(), [](const auto& b) { return b["Name"] == "BGMusic"; }),
        bindings.end());
    Binding("VO/21_Hmmmm")["audioClip"] = "audio/vo/VO_21_Hmmmm.wav"; // not there
    Binding("SkullSFX")["audioClip"] = "audio/broken.wav";
    Binding("PumpkinSFX")["audioClip"] = "";
    WriteFile(Root() / "audio/broken.wav", "RIFF and then nothing a WAV needs");
    WriteBinder();
    // Starts with the first four bytes of the PNG signature and then departs from it, so the file
    // exists and only its content is wrong.
    WriteFile(Root() / "art/broken.png", "\x89PNG but not really");
    WriteFile(Root() / "data/decor.json",
              R"({"items": [{"picture": "art/missing.png"}, {"picture": "art/broken.png"}]})");

    const auto problems = Check();
    // Fatal, because the lines below index up to problems[5]. The expected order is part of the
    // test: clips first, then pictures by their place in the data file.
    ASSERT_EQ(problems.size(), 6u) << Problems(problems);
    EXPECT_THAT(problems,
                ElementsAre(Field(&AssetProblem::name, "BGMusic"), Field(&AssetProblem::name, "SkullSFX"),
                            Field(&AssetProblem::name, "PumpkinSFX"), Field(&AssetProblem::name, "VO/21_Hmmmm"),
                            Field(&AssetProblem::name, "data/decor.json: items[0].picture"),
                            Field(&AssetProblem::name, "data/decor.json: items[1].picture")))
        << Problems(problems);
    // BGMusic has no binding and so no sound file to blame; the binder is named instead.
    EXPECT_EQ(problems[0].file, "data/audio_clips.json");
    EXPECT_EQ(problems[1].file, "audio/broken.wav");
    EXPECT_EQ(problems[2].file, "data/audio_clips.json");
    EXPECT_EQ(problems[3].file, "audio/vo/VO_21_Hmmmm.wav");
    EXPECT_EQ(problems[4].file, "art/missing.png");
    EXPECT_EQ(problems[5].file, "art/broken.png");
    for (const auto& p : problems) EXPECT_FALSE(p.what.empty());
}

TEST_F(AssetCheckTest, DeeplyNestedDataFilesAreReportedWithoutBeingWalked) {
    // The brackets are never closed, so these files are also invalid JSON. Matching the message
    // about levels below shows that depth was the reason for refusal.
    const std::string brackets(300000, '[');
    WriteFile(Root() / "data/decor.json", R"({"items": )" + brackets);
    WriteFile(Root() / "data/audio_clips.json", R"({"m_ClipBindings": )" + brackets);
    const auto problems = Check();
    // The binder is refused by its loader and by the walk that looks for pictures in every data file.
    ASSERT_EQ(problems.size(), 3u) << Problems(problems);
    EXPECT_EQ(problems[0].name, "clip binder");
    EXPECT_EQ(problems[1].file, "data/audio_clips.json");
    EXPECT_EQ(problems[2].file, "data/decor.json");
    for (const auto& p : problems)
        EXPECT_THAT(p.what, ::testing::HasSubstr("levels of nested lists and objects")) << p.file;
}

TEST_F(AssetCheckTest, AMissingOrMalformedBinderIsOneProblemNotSixtyFive) {
    // One entry without its audioClip key spoils the whole binder, and the clips it leaves unbound
    // are not reported one by one.
    WriteFile(Root() / "data/audio_clips.json", R"({"m_ClipBindings": [{"Name": "BGMusic"}]})");
    auto problems = Check();
    ASSERT_EQ(problems.size(), 1u) << Problems(problems);
    EXPECT_EQ(problems[0].file, "data/audio_clips.json");
    EXPECT_THAT(problems[0].what, ::testing::HasSubstr("audioClip"));

    fs::remove(Root() / "data/audio_clips.json");
    problems = Check();
    ASSERT_EQ(problems.size(), 1u) << Problems(problems);
    EXPECT_EQ(problems[0].what, "is missing");
}

// The fixture writes data/characters.json, not data/characters/characters.json, and no rigs at
// all, so both parts of the cast are absent.
TEST_F(AssetCheckTest, TheCommandAlsoChecksTheCast) {
    Engine::LogCapture log;
    const std::string previous = Engine::AssetFolder::Path();
    Engine::AssetFolder::Set(Root().string());
    EXPECT_EQ(RunAssetCheck(), 1);
    Engine::AssetFolder::Set(previous);
    EXPECT_TRUE(log.Contains("data/characters/characters.json: expected a readable file"));
    EXPECT_TRUE(log.Contains("rigs/characters/cast.json (rig): cannot be loaded"));
}

TEST(BuiltAssetsTest, TheBuiltAssetFolderPassesTheCheck) {
    const fs::path built = fs::path(MOONCAP_TEST_BINARY_DIR) / "src/assets";
    ASSERT_TRUE(fs::is_directory(built)) << "no built assets in " << built << " (the build makes them)";
    Engine::LogCapture log;
    const std::string previous = Engine::AssetFolder::Path();
    Engine::AssetFolder::Set(built.string());
    EXPECT_EQ(RunAssetCheck(), 0);
    Engine::AssetFolder::Set(previous);
    // Stricter than the exit code alone: an error logged during a passing check fails the test
    // too, while lower levels are let through.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

// A copy of the built asset folder with one fault the game's loaders refuse (or only half accept) per case:
// the check fails and names the file.
TEST(BuiltAssetsTest, WhatTheGamesLoadersRefuseFailsTheCheck) {
    const fs::path built = fs::path(MOONCAP_TEST_BINARY_DIR) / "src/assets";
    ASSERT_TRUE(fs::is_directory(built)) << "no built assets in " << built << " (the build makes them)";
    const auto readJson = [](const fs::path& path) { return nlohmann::json::parse(std::ifstream(path)); };
    // The file must be longer than the cut, as the subtraction is unsigned and would wrap to a
    // huge size.
    const auto cut = [](const fs::path& path, uintmax_t less) { fs::resize_file(path, fs::file_size(path) - less); };
    // Taken from the binder itself, so the case keeps working when sounds are renamed.
    const std::string sound = readJson(built / "data/audio_clips.json")["m_ClipBindings"][0]["audioClip"];
    const std::string frameArt = Scenes::Art::ALL[0];
    const struct {
        const char* fault;
        // For the missing rig picture this is the rig that uses it, not the picture.
        std::string file; // named in the check's report
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a truncated rig", "rigs/figure.json", [&](const fs::path& root) { cut(root / "rigs/figure.json", 200); }},
        {"a truncated character rig", "rigs/characters/heads/kitten.json",
         [&](const fs::path& root) { cut(root / "rigs/characters/heads/kitten.json", 1000); }},
        {"a bone cycle", "rigs/hand.json",
         [&](const fs::path& root) {
             nlohmann::json rig = readJson(root / "rigs/hand.json");
             // Either edit alone would still lead up to the hand; only both together close the
             // loop. The indices rely on the order of bones in the built rig.
             rig["bones"][1]["parent"] = "thumb"; // finger under thumb under hand ... and thumb under finger
             rig["bones"][2]["parent"] = "finger";
             WriteFile(root / "rigs/hand.json", rig.dump());
         }},
        {"a missing rig picture", "rigs/hand.json",
         [&](const fs::path& root) { fs::remove(root / "rigs/pictures/palm.png"); }},
        {"settings of the wrong shape", "data/studio_settings.json",
         [&](const fs::path& root) {
             // Valid JSON with a plausible setting, but wrapped in a list where an object belongs.
             WriteFile(root / "data/studio_settings.json", R"([{"analyticsEnabled": false}])");
         }},
        {"a setting of the wrong type", "data/studio_settings.json",
         [&](const fs::path& root) { WriteFile(root / "data/studio_settings.json", R"({"reachability": 3})"); }},
        {"a scene layout that is no JSON", "data/scenes/home.json",
         [&](const fs::path& root) { WriteFile(root / "data/scenes/home.json", R"({"Jukebox": {"Position": [1, )"); }},
        {"a sound file cut short", sound, [&](const fs::path& root) { cut(root / sound, 1000); }},
        {"an oversized picture", frameArt,
         [&](const fs::path& root) {
             // The limit is raised for the encoder only, so that it can write a picture 8193
             // pixels wide for the check to refuse. A height of 2 keeps it small.
             Engine::PngLimits large;
             large.maxDimension = 9000;
             const auto bytes = Engine::EncodePng(Engine::Image(8193, 2), large);
             // Leaves only this lambda on failure; the loop goes on with the picture unreplaced.
             ASSERT_TRUE(bytes);
             WriteFile(root / frameArt, std::string(bytes->begin(), bytes->end()));
         }},
    };
    const std::string previous = Engine::AssetFolder::Path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fresh copy for each case keeps one fault from hiding or causing another, and the built
        // folder stays untouched.
        TempFolder copy;
        fs::copy(built, copy.Path() / "assets", fs::copy_options::recursive);
        const fs::path root = copy.Path() / "assets";
        c.make(root);
        Engine::LogCapture log;
        Engine::AssetFolder::Set(root.string());
        EXPECT_EQ(RunAssetCheck(), 1);
        // The opening bracket after the name makes the match end at the full file name.
        EXPECT_TRUE(log.Contains("Asset check: " + c.file + " (")) << c.file;
    }
    // Each copy is deleted at the end of its round, so until this line the path points at a folder
    // that is gone.
    Engine::AssetFolder::Set(previous);
}

} // namespace
} // namespace Mooncap::Helper
