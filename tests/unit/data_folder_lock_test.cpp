#include "engine/io/DataFolderLock.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

// A lock is held per open file, so a second Take in this process stands for a second copy of the game (the
// program test runs two real processes).
TEST(DataFolderLockTest, HeldUntilItsOwnerGoesAndNamesTheHolder) {
    TempFolder folder;
    const std::string path = folder.Path().string();
    std::optional<DataFolderLock> first = DataFolderLock::Take(path).lock;
    ASSERT_TRUE(first.has_value());

    const DataFolderLock::Attempt second = DataFolderLock::Take(path);
    EXPECT_FALSE(second.lock.has_value());
    EXPECT_TRUE(second.heldByAnother);
    EXPECT_NE(second.problem.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << second.problem;
    EXPECT_NE(second.problem.find(path), std::string::npos) << second.problem;

    first.reset();
    EXPECT_TRUE(DataFolderLock::Take(path).lock.has_value());
}

// A link or a named pipe at the lock's path is not followed or waited for: no lock, and not "another copy".
TEST(DataFolderLockTest, ALinkOrAPipeAtThePathIsNoLock) {
    TempFolder folder;
    const fs::path lock = folder.Path() / DataFolderLock::FILE_NAME;
    const fs::path outside = folder.Path() / "outside.txt";
    std::ofstream(outside) << "kept";
    fs::create_symlink(outside, lock);
    DataFolderLock::Attempt linked = DataFolderLock::Take(folder.Path().string());
    EXPECT_FALSE(linked.lock.has_value());
    EXPECT_FALSE(linked.heldByAnother);
    EXPECT_NE(linked.problem.find(lock.string()), std::string::npos) << linked.problem;
    EXPECT_EQ(fs::file_size(outside), 4u);

    fs::remove(lock);
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    DataFolderLock::Attempt piped = DataFolderLock::Take(folder.Path().string());
    EXPECT_FALSE(piped.lock.has_value());
    EXPECT_FALSE(piped.heldByAnother);
    EXPECT_NE(piped.problem.find("not a regular file"), std::string::npos) << piped.problem;
}

} // namespace
} // namespace Engine
