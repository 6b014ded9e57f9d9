/*
 * Writes and reads whole files in a temporary folder and checks the returned result, the captured
 * log lines and what is left on disk. FileSizeLimit brings about a write that fails halfway, and
 * counting the folder's entries reveals leftovers. The failure cases first write an old file,
 * because its content has to survive them.
 */
#include "core/FileManager.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"
#include "support/TempFolder.h"

using Mooncap::FileIOManager::FileManager;

namespace {
namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class FileManagerTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (m_Temp.Path() / name).string(); }
    // Counts direct children only, folders included.
    size_t EntryCount() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(m_Temp.Path()), fs::directory_iterator()));
    }
    TempFolder m_Temp;
};

// Makes a write run out of room after `bytes`, as a full disk would, for as long as it lives (root too).
class FileSizeLimit {
public:
    // Writing past the limit normally raises SIGXFSZ, which ends the process; with the signal
    // ignored the write returns an error instead, so that comes before the limit. Only the soft
    // limit is lowered, since an unprivileged process could not raise a lowered hard limit again.
    // Both settings apply to the whole process, so keep this object's life short.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_Old);
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_Old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int) = nullptr;
};

TEST_F(FileManagerTest, CreateFilePathJoinsFolderNameAndExtension) {
    EXPECT_EQ(FileManager::CreateFilePath("/data/app", "PipkinFace", FileManager::EXTENSION_PNG),
              "/data/app/PipkinFace.png");
    EXPECT_EQ(FileManager::CreateFilePath("/data/app/", "PipkinFace", ".png"), "/data/app/PipkinFace.png");
    EXPECT_STREQ(FileManager::EXTENSION_PNG, ".png");
}

TEST_F(FileManagerTest, WriteReplacesTheWholeFileAndReadGivesItBack) {
    Engine::LogCapture log;
    const std::string path = PathOf("face.png");
    // 27 bytes, then 5: overwriting in place without truncating would leave the tail of the first
    // content.
    ASSERT_TRUE(FileManager::WriteFile(path, Bytes("a much longer first content")));
    ASSERT_TRUE(FileManager::WriteFile(path, Bytes("short")));
    EXPECT_EQ(FileManager::ReadFile(path), Bytes("short"));
    EXPECT_EQ(log.Count("File write on path " + path), 2u);
    EXPECT_EQ(EntryCount(), 1u); // no temporary left beside it

    // An empty file reads as an empty vector, which differs from the nullopt of a failed read.
    ASSERT_TRUE(FileManager::WriteFile(path, {}));
    EXPECT_EQ(FileManager::ReadFile(path), std::vector<uint8_t>{});
}

TEST_F(FileManagerTest, ReadNamesAMissingFileAndAnUnreadableOne) {
    Engine::LogCapture log;
    const std::string missing = PathOf("never-saved.png");
    EXPECT_EQ(FileManager::ReadFile(missing), std::nullopt);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "File not available on destination path " + missing);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning) << "a file the game needs";
    log.Clear();
    // The Absence argument changes the log level here, while the result stays nullopt.
    EXPECT_EQ(FileManager::ReadFile(missing, 64, FileManager::Absence::Expected), std::nullopt);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info) << "a file not saved yet";

    log.Clear();
    // This path exists but cannot be read as a file, so a different message is expected; rfind at
    // position 0 tests for its prefix.
    fs::create_directory(PathOf("a-folder"));
    EXPECT_EQ(FileManager::ReadFile(PathOf("a-folder")), std::nullopt);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind("ReadFile ", 0), 0u) << log.Lines()[0].text;
}

TEST_F(FileManagerTest, FailedWritesLogAndLeaveTheOldFileWhole) {
    const std::string path = PathOf("face.png");
    ASSERT_TRUE(FileManager::WriteFile(path, Bytes("the old face")));
    const std::vector<uint8_t> big(4096, 7);

    {
        Engine::LogCapture log;
        // The folder does not exist.
        EXPECT_FALSE(FileManager::WriteFile(PathOf("no-folder/face.png"), big));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text.rfind("WriteFile ", 0), 0u) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find("No such file or directory"), std::string::npos);
    }
    {
        Engine::LogCapture log;
        FileSizeLimit full(64); // the storage fills up in the middle of the write
        EXPECT_FALSE(FileManager::WriteFile(path, big));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text.rfind("WriteFile ", 0), 0u) << log.Lines()[0].text;
    }
    EXPECT_EQ(Engine::ReadWholeFile(path), Bytes("the old face"));
    EXPECT_EQ(EntryCount(), 1u);

    if (::geteuid() != 0) { // root writes into read-only folders anyway
        Engine::LogCapture log;
        ::chmod(m_Temp.Path().c_str(), 0500);
        // Only the folder is read-only, so the failure shows that writing has to create an entry
        // there. EXPECT, unlike ASSERT, lets the test go on to restore the permissions.
        EXPECT_FALSE(FileManager::WriteFile(path, big));
        ::chmod(m_Temp.Path().c_str(), 0700);
        EXPECT_EQ(log.Count("WriteFile "), 1u);
        EXPECT_EQ(Engine::ReadWholeFile(path), Bytes("the old face"));
    }
}

} // namespace
