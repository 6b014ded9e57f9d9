/*
 * Follows progress events from AnalyticsManager to the three places they can end up: the log, an
 * in-memory AnalyticsCapture and a file of JSON lines in the data folder. The tests switch
 * analytics off, take the data folder away or block the file, and check which of the three still
 * get the event. A log or event capture has to exist before the event is triggered to see it. The
 * last test stands apart and checks the setting that turns analytics on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsManager.h"
#include "studio/StudioSettings.h"
#include "support/TempFolder.h"

using Mooncap::Services::AnalyticsCapture;
using Mooncap::Services::AnalyticsEvent;
using Mooncap::Services::AnalyticsManager;
using Mooncap::Services::ProgressionStatus;

namespace {

// The data folder and the analytics switch belong to the whole process. SetUp points the folder at
// a temporary one and TearDown puts the earlier path back, so later tests do not write into a
// deleted folder.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_PreviousFolder = Engine::DataFolder::Path();
        Engine::DataFolder::Set(m_Folder.Path().string());
        AnalyticsManager::SetEnabled(true);
    }
    void TearDown() override {
        // The switched-off test leaves the switch false, so it is turned on again here.
        AnalyticsManager::SetEnabled(true);
        Engine::DataFolder::Set(m_PreviousFolder);
    }
    // Reads the current file, not the older one of the pair. A missing file gives an empty list; a
    // line that is not JSON, even a blank one, throws and fails the test.
    std::vector<nlohmann::json> FileLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream file(AnalyticsManager::EventsFilePath());
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    TempFolder m_Folder;
    std::string m_PreviousFolder;
};

TEST_F(AnalyticsTest, EventsAreLoggedCapturedAndAppendedAsJsonLines) {
    Engine::LogCapture log;
    AnalyticsCapture capture;
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start,
                                           Mooncap::Services::AnalyticsHelper::MAINMENU_OPENED);
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, "Pipkin", "Hat", "PumpkinHat");

    ASSERT_EQ(capture.Events().size(), 2u);
    EXPECT_EQ(capture.Events()[0], (AnalyticsEvent{ProgressionStatus::Start, {"MainMenu_Opened"}}));
    EXPECT_EQ(capture.Events()[1], (AnalyticsEvent{ProgressionStatus::Complete, {"Pipkin", "Hat", "PumpkinHat"}}));
    EXPECT_TRUE(log.Contains("Analytics Complete Pipkin Hat PumpkinHat"));

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["status"], "Complete");
    EXPECT_EQ(lines[1]["progression"], nlohmann::json({"Pipkin", "Hat", "PumpkinHat"}));
    // Only the event itself: nothing about the child or the device.
    EXPECT_EQ(lines[1].size(), 3u);
    // With status and progression this makes up the three keys counted above.
    EXPECT_TRUE(lines[1].contains("game_seconds"));
}

TEST_F(AnalyticsTest, NamesAreOneToThreeAndTheFirstIsRequired) {
    Engine::LogCapture log;
    AnalyticsCapture capture;
    // The second name does not stand in for an empty first one: the event is refused with a log
    // line.
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, "", "Hat");
    EXPECT_TRUE(capture.Events().empty());
    EXPECT_TRUE(log.Contains("needs a name"));

    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, "Pipkin", "", "Costume_Removed");
    ASSERT_EQ(capture.Events().size(), 1u);
    // The empty middle name is left out and the third moves up, so three arguments become two
    // names.
    EXPECT_EQ(capture.Events()[0].names, (std::vector<std::string>{"Pipkin", "Costume_Removed"}));
}

TEST_F(AnalyticsTest, SwitchedOffKeepsNothingAndOnlyLogsTheEvent) {
    AnalyticsManager::SetEnabled(false);
    Engine::LogCapture log;
    AnalyticsCapture capture;
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start, "Parent_Section_Opened");
    EXPECT_TRUE(capture.Events().empty());
    // Exactly one line: the event is still logged, with nothing said about it being dropped.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Parent_Section_Opened"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(AnalyticsManager::EventsFilePath()));
}

TEST_F(AnalyticsTest, WithoutADataFolderEventsAreOnlyLogged) {
    // An empty path means no data folder, which also makes the path of the events file empty.
    Engine::DataFolder::Set("");
    Engine::LogCapture log;
    AnalyticsCapture capture;
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start, "MainMenu_Opened");
    // Unlike the switched-off case, the capture still gets the event; just the file is skipped.
    EXPECT_EQ(capture.Events().size(), 1u);
    EXPECT_EQ(AnalyticsManager::EventsFilePath(), "");
    // The folder chosen in SetUp stays empty, so the earlier path was not remembered and used.
    EXPECT_TRUE(std::filesystem::is_empty(m_Folder.Path()));
}

TEST_F(AnalyticsTest, AnUnwritableFileIsOneWarningAndTheEventStillCounts) {
    std::filesystem::create_directory(AnalyticsManager::EventsFilePath()); // a folder where the file should be
    Engine::LogCapture log;
    AnalyticsCapture capture;
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start, "MainMenu_Opened");
    EXPECT_EQ(capture.Events().size(), 1u);
    EXPECT_EQ(log.Count("could not append"), 1u);
}

// A named pipe at the path once held the game at the home screen for ever; a link made it write outside the
// data folder. Both are refused with one line, and the event still counts.
TEST_F(AnalyticsTest, APipeOrALinkAtThePathIsRefusedWithoutWaiting) {
    const std::string path = AnalyticsManager::EventsFilePath();
    const std::filesystem::path outside = m_Folder.Path() / "outside";
    std::filesystem::create_directory(outside);
    const std::string target = (outside / "elsewhere.jsonl").string();
    // The temporary stream closes at the end of this statement, so the five bytes are on disk
    // before a link points at them.
    std::ofstream(target) << "kept\n";
    // A pipe that nobody reads, where a plain open for writing would wait; a link to an existing
    // file, where an append would make that file grow; and a link to a missing file, which an open
    // could create. An ASSERT inside a lambda leaves the lambda, not the test.
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink(target, path); },
        [&] { std::filesystem::create_symlink(outside / "missing.jsonl", path); },
    };
    for (const auto& make : makers) {
        // Removes the link or pipe itself, not the link's target; in the first round there is
        // nothing to remove, which is no error.
        std::filesystem::remove(path);
        make();
        Engine::LogCapture log;
        AnalyticsCapture capture;
        AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start, "MainMenu_Opened");
        EXPECT_EQ(capture.Events().size(), 1u);
        EXPECT_EQ(log.Count("could not append"), 1u);
        EXPECT_TRUE(log.Contains(path));
    }
    // "kept" and its newline are 5 bytes, so nothing was appended through the link.
    EXPECT_EQ(std::filesystem::file_size(target), 5u);
    EXPECT_FALSE(std::filesystem::exists(outside / "missing.jsonl"));
}

TEST_F(AnalyticsTest, TheFileIsOneOfARotatingPairOfAtMostAMebibyteEach) {
    const std::string current = AnalyticsManager::EventsFilePath();
    const std::string older = AnalyticsManager::OlderEventsFilePath();
    // Replaces the file with that many newlines; binary mode keeps each newline one byte. The
    // blank lines also make FileLines throw if the filling is still in the current file.
    const auto fill = [&](size_t bytes) { std::ofstream(current, std::ios::binary) << std::string(bytes, '\n'); };
    const auto size = [](const std::string& path) { return std::filesystem::file_size(path); };

    fill(AnalyticsManager::MAX_FILE_BYTES - 10); // the next line does not fit
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start, "MainMenu_Opened");
    // The filled file was moved aside whole, its size unchanged, and the event began a new file.
    EXPECT_EQ(size(older), AnalyticsManager::MAX_FILE_BYTES - 10);
    ASSERT_EQ(FileLines().size(), 1u);
    EXPECT_EQ(FileLines()[0]["progression"], nlohmann::json({"MainMenu_Opened"}));
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, "Pipkin");
    EXPECT_EQ(FileLines().size(), 2u) << "appended while it fits";

    fill(AnalyticsManager::MAX_FILE_BYTES); // exactly full: the older file is replaced, never a third one
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start, "Paint_Opened");
    // Grown from MAX_FILE_BYTES - 10 to MAX_FILE_BYTES, which shows that the second rotation
    // replaced the older file.
    EXPECT_EQ(size(older), AnalyticsManager::MAX_FILE_BYTES);
    EXPECT_EQ(FileLines().size(), 1u);
    EXPECT_LE(size(current), AnalyticsManager::MAX_FILE_BYTES);
    // Counts what is in the folder: the current and the older file make two, and a further backup
    // would make three.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_Folder.Path())) ++files;
    EXPECT_EQ(files, 2u);
}

// Checks the default in the code and the settings file in the source assets separately, since
// either could turn analytics on. The last part shows that a file can do so, which proves the key
// is really read.
TEST(AnalyticsDefaultTest, OnDeviceAnalyticsIsOffUnlessTheSettingTurnsItOn) {
    EXPECT_FALSE(Corvane::Studio::StudioSettings{}.analyticsEnabled);
    const std::string shipped = std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/" + Corvane::Studio::StudioSettings::FILE;
    EXPECT_FALSE(Corvane::Studio::StudioSettings::Load(shipped).analyticsEnabled);
    TempFolder folder;
    const std::string on = (folder.Path() / "settings.json").string();
    // The stream is a temporary and closes here, so Load finds the finished file.
    std::ofstream(on) << R"({"analyticsEnabled": true})";
    EXPECT_TRUE(Corvane::Studio::StudioSettings::Load(on).analyticsEnabled);
}

} // namespace
