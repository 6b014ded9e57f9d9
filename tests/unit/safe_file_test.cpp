/*
 * Exercises atomic writing, bounded reading, the clearing of leftover temporaries and the choice
 * of the data folder, mostly against real files in a temporary folder. SafeFileTest supplies that
 * folder and a sorted listing of it, which lets a test prove that nothing extra was left behind.
 * DataFolderTest builds on it and restores the process-wide data folder, while ScopedEnvironment
 * does the same for environment variables. Tests that change either must go through these helpers,
 * or later tests in the process would see the change.
 */
#include "engine/io/SafeFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

// The braces pick the iterator-range constructor, because string_view iterators do not convert to
// uint8_t elements.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class SafeFileTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (m_Folder / name).string(); }
    // Directory iteration has no fixed order, so the names are sorted to compare with a literal
    // list. Dot files are included, which is what makes a forgotten temporary show up.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_Folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must be declared before m_Folder, which is initialised from it.
    TempFolder m_Temp;
    const fs::path& m_Folder = m_Temp.Path();
};

TEST_F(SafeFileTest, WritesReplacesAndReadsBack) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(PathOf("a.bin"), Bytes("first version"), &error)) << error;
    EXPECT_EQ(ReadWholeFile(PathOf("a.bin")), Bytes("first version"));
    // Three bytes over thirteen: any tail of the old content left in place would make the
    // comparison fail.
    ASSERT_TRUE(WriteFileAtomically(PathOf("a.bin"), Bytes("2nd"), &error)) << error;
    EXPECT_EQ(ReadWholeFile(PathOf("a.bin")), Bytes("2nd"));
    // An empty file reads back as a present but empty vector, which differs from the nullopt of a
    // failed read.
    ASSERT_TRUE(WriteFileAtomically(PathOf("empty.bin"), {}, &error)) << error;
    EXPECT_EQ(ReadWholeFile(PathOf("empty.bin")), std::vector<uint8_t>{});

    std::vector<uint8_t> large(3 * 1024 * 1024 + 17);
    // 251 is prime, so the pattern does not line up with power-of-two blocks. A 4096-byte block
    // repeated by mistake would be noticed, since the next one has to start at 4096 % 251 = 80,
    // not 0.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i % 251);
    ASSERT_TRUE(WriteFileAtomically(PathOf("large.bin"), large, &error)) << error;
    EXPECT_EQ(ReadWholeFile(PathOf("large.bin")), large);

    // No temporaries stay behind.
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.bin", "empty.bin", "large.bin"}));
}

TEST_F(SafeFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    // A folder at the target path cannot be replaced by a file: the rename fails after the
    // temporary has been written.
    fs::create_directory(m_Folder / "target");
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
    // file closed before the write is tried. The file also keeps the folder from being empty.
    std::ofstream(m_Folder / "target" / "inside") << "old";
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(PathOf("target"), Bytes("new"), &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_NE(error.find("directory"), std::string::npos) << error; // the errno text
    EXPECT_EQ(ReadWholeFile(PathOf("target/inside")), Bytes("old"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"target"}));

    error.clear();
    EXPECT_FALSE(WriteFileAtomically(PathOf("no-folder/a.bin"), Bytes("x"), &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_FALSE(WriteFileAtomically("", Bytes("x"), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SafeFileTest, ReadRefusesWhatIsNoWholeRegularFile) {
    std::ofstream(m_Folder / "ten.bin") << "0123456789";
    fs::create_directory(m_Folder / "folder");
    struct Case {
        std::string name;
        size_t limit;
        std::string said;
    };
    // The last row sets the limit one byte below the file's ten.
    const Case cases[] = {{"missing.bin", DEFAULT_MAX_READ_BYTES, "No such file"},
                          {"folder", DEFAULT_MAX_READ_BYTES, "not a regular file"},
                          {"ten.bin", 9, "above the limit"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadWholeFile(PathOf(c.name), &error, c.limit).has_value()) << c.name;
        EXPECT_NE(error.find(c.said), std::string::npos) << c.name << ": " << error;
    }
    // The limit is inclusive: ten bytes pass a limit of 10. A null error pointer is accepted.
    EXPECT_EQ(ReadWholeFile(PathOf("ten.bin"), nullptr, 10), Bytes("0123456789"));
}

TEST_F(SafeFileTest, RemovesOnlyLeftoverTemporaries) {
    // The two names to be removed have both a leading dot and the marker inside. Of the others,
    // .hidden has only the dot and mooncap-tmp-not-hidden only the marker, so neither sign alone
    // is enough for removal.
    for (const char* name : {"prefs.json", ".prefs.json.mooncap-tmp-123-0", ".face.png.mooncap-tmp-9-4", ".hidden",
                             "mooncap-tmp-not-hidden"})
        std::ofstream(m_Folder / name) << "x";
    EXPECT_EQ(RemoveLeftoverTemporaries(m_Folder.string()), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{".hidden", "mooncap-tmp-not-hidden", "prefs.json"}));
}

// Sets or clears an environment variable for one test.
class ScopedEnvironment {
public:
    // A null value unsets the variable, while an empty string sets it to empty. The old value is
    // copied at once, because the pointer from getenv may not survive the setenv that follows.
    ScopedEnvironment(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (m_Old)
            ::setenv(m_Name.c_str(), m_Old->c_str(), 1);
        else
            ::unsetenv(m_Name.c_str());
    }

private:
    std::string m_Name;
    // Empty when the variable was not set, so the destructor can tell that from one set to an
    // empty string.
    std::optional<std::string> m_Old;
};

// Remembers the data folder in use before the test body runs and puts it back on destruction,
// since Resolve changes it for the whole process.
class DataFolderTest : public SafeFileTest {
protected:
    ~DataFolderTest() override { DataFolder::Set(m_Previous); }

    std::string m_Previous = DataFolder::Path();
};

TEST_F(DataFolderTest, CommandLineBeatsEnvironmentBeatsPlatformFolder) {
    ScopedEnvironment env(DataFolder::ENVIRONMENT_VARIABLE, PathOf("from-env").c_str());
    ScopedEnvironment xdg("XDG_DATA_HOME", PathOf("xdg").c_str());

    EXPECT_EQ(DataFolder::Resolve(PathOf("from-cli/nested")), PathOf("from-cli/nested"));
    EXPECT_EQ(DataFolder::Path(), PathOf("from-cli/nested"));
    EXPECT_TRUE(fs::is_directory(PathOf("from-cli/nested")));

    // A missing command-line value and an empty one both count as no choice, so the environment
    // variable decides.
    EXPECT_EQ(DataFolder::Resolve(std::nullopt), PathOf("from-env"));
    EXPECT_EQ(DataFolder::Resolve(std::string()), PathOf("from-env"));
    EXPECT_TRUE(fs::is_directory(PathOf("from-env")));

    ::unsetenv(DataFolder::ENVIRONMENT_VARIABLE);
    // With the variable gone, the XDG folder is next. The guard above still restores what it saved
    // when it was made, whatever happened to the variable since.
    EXPECT_EQ(DataFolder::Resolve(std::nullopt), PathOf("xdg/Mooncap/Halloween"));
    EXPECT_TRUE(fs::is_directory(PathOf("xdg/Mooncap/Halloween")));
}

TEST_F(DataFolderTest, ResolveCleansLeftoversAndReportsFailure) {
    fs::create_directory(m_Folder / "data");
    std::ofstream(m_Folder / "data" / ".prefs.json.mooncap-tmp-1-1") << "half";
    ASSERT_TRUE(DataFolder::Resolve(PathOf("data")).has_value());
    EXPECT_TRUE(fs::is_empty(m_Folder / "data"));

    std::ofstream(m_Folder / "plain-file") << "x";
    LogCapture log;
    EXPECT_FALSE(DataFolder::Resolve(PathOf("plain-file")).has_value());
    EXPECT_FALSE(DataFolder::Resolve(PathOf("plain-file/below")).has_value());
    EXPECT_EQ(log.Lines().size(), 2u);
    // Both lines count, because the second path begins with the first.
    EXPECT_EQ(log.Count(PathOf("plain-file")), 2u);
    EXPECT_EQ(DataFolder::Path(), PathOf("data")); // the last good choice stays
}

// XDG rules: an unset, empty or relative value is ignored; an empty or relative HOME gives no folder at all.
TEST(DataFolderXdgTest, EmptyOrRelativeValuesAreIgnored) {
    const char* none = nullptr;
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::string> folder;
    } cases[] = {
        {"/x/data", "/home/kid", "/x/data/Mooncap/Halloween"},
        {"/x/data/", "/home/kid", "/x/data/Mooncap/Halloween"},
        {"/", "/home/kid", "/Mooncap/Halloween"},
        {none, "/home/kid", "/home/kid/.local/share/Mooncap/Halloween"},
        {"", "/home/kid", "/home/kid/.local/share/Mooncap/Halloween"},
        {"rel", "/home/kid/", "/home/kid/.local/share/Mooncap/Halloween"},
        {"./data", "/home/kid", "/home/kid/.local/share/Mooncap/Halloween"},
        {"", "", std::nullopt},
        {none, none, std::nullopt},
        {"rel", "home/kid", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string problem;
        // Both values are passed in, so the real environment plays no part. For "rel" with
        // "/home/kid/", the relative value is skipped, HOME is used, and its trailing slash is not
        // doubled. The message replaces null pointers, as streaming one is undefined.
        EXPECT_EQ(DataFolder::XdgFolder(c.xdg, c.home, &problem), c.folder)
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
        // A problem is reported exactly when no folder is returned.
        EXPECT_EQ(problem.empty(), c.folder.has_value()) << problem;
    }
}

TEST_F(DataFolderTest, RelativeXdgDataHomeWritesNothingIntoTheWorkingFolder) {
    ScopedEnvironment env(DataFolder::ENVIRONMENT_VARIABLE, nullptr);
    ScopedEnvironment xdg("XDG_DATA_HOME", "rel");
    ScopedEnvironment home("HOME", PathOf("home").c_str());
    const fs::path before = fs::current_path();
    // An empty working folder of its own, so that a folder created from the relative "rel" would
    // be seen by the check below.
    fs::create_directory(m_Folder / "cwd");
    fs::current_path(m_Folder / "cwd");
    const auto folder = DataFolder::Resolve(std::nullopt);
    fs::current_path(before);
    EXPECT_EQ(folder, PathOf("home/.local/share/Mooncap/Halloween"));
    EXPECT_TRUE(fs::is_empty(m_Folder / "cwd"));

    // These guards stack on the earlier ones for the same names. Destruction runs in reverse, so
    // HOME goes from empty back to the test's home folder and then to its original value.
    ScopedEnvironment emptyHome("HOME", "");
    ScopedEnvironment emptyXdg("XDG_DATA_HOME", "");
    LogCapture log;
    EXPECT_FALSE(DataFolder::Resolve(std::nullopt).has_value());
    EXPECT_EQ(log.Count("No data folder"), 1u);
}

} // namespace
} // namespace Engine
