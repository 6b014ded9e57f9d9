/*
 * Exercises a store of typed preferences kept as one JSON file. Many tests set values, save, and
 * read the file back with a second store, so that what counts is the disk and not memory. Damage
 * goes one of two ways: a file unusable as a whole is moved aside and the store starts empty,
 * while a single bad value is dropped, the rest kept and the file rewritten. Background saves go
 * through a runner that holds the jobs, and the last test kills a saving child process at odd
 * moments to show that the file holds one whole state.
 */
#include "engine/io/PreferencesStore.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

std::string Repeated(const std::string& part, size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (size_t i = 0; i < times; ++i) text += part;
    return text;
}

// Gives each test a folder of its own and the path of a prefs.json in it that does not exist until
// the test makes it.
class PreferencesStoreTest : public ::testing::Test {
protected:
    // The stream is a temporary, closed at the end of the statement, so the text is written out
    // before a store opens the file. An existing file is replaced.
    void WriteText(const std::string& text) const { std::ofstream(m_Path, std::ios::binary) << text; }
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Files the store moved aside, oldest name first.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        // rfind with position 0 only matches at the start of the name, which makes it a prefix
        // test. The iterator's order is unspecified, hence the sort.
        for (const auto& entry : fs::directory_iterator(m_Folder))
            if (entry.path().filename().string().rfind("prefs.json.bad-", 0) == 0) found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }

    TempFolder m_Temp;
    // Members are built in the order they are declared, so m_Temp has to stand before this
    // reference into it, and both before the path.
    const fs::path& m_Folder = m_Temp.Path();
    const std::string m_Path = (m_Folder / "prefs.json").string();
};

// A key belongs to one type at a time. A getter of another type does not convert: 42 set as an int
// reads as -1 from GetFloat with that default. A setter of another type replaces the old value.
TEST_F(PreferencesStoreTest, TypedReadsAndDefaults) {
    PreferencesStore store;
    ASSERT_TRUE(store.Open(m_Path)); // missing file: empty store
    EXPECT_EQ(store.Path(), m_Path);
    EXPECT_EQ(store.GetInt("never"), 0);
    EXPECT_EQ(store.GetInt("never", 1), 1);
    EXPECT_EQ(store.GetFloat("never", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("never", "none"), "none");
    EXPECT_FALSE(store.HasKey("never"));

    store.SetInt("i", 42);
    store.SetFloat("f", 0.25f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("i"), 42);
    EXPECT_EQ(store.GetFloat("f"), 0.25f);
    EXPECT_EQ(store.GetString("s"), "text");

    // Another type reads as the default.
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", 9), 9);
    EXPECT_EQ(store.GetInt("s", 9), 9);

    // Setting another type replaces the value.
    store.SetString("i", "now a string");
    EXPECT_EQ(store.GetInt("i", 5), 5);
    EXPECT_EQ(store.GetString("i"), "now a string");

    store.DeleteKey("i");
    store.DeleteKey("not there");
    EXPECT_FALSE(store.HasKey("i"));
    EXPECT_TRUE(store.HasKey("f"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("f"));
    EXPECT_FALSE(store.HasKey("s"));
}

TEST_F(PreferencesStoreTest, SaveAndReopenKeepsExactValues) {
    const std::string tricky = "K\xC3\xBCrbis \xF0\x9F\x8E\x83 \"quoted\"\n\ttab \\ end";
    {
        PreferencesStore store;
        ASSERT_TRUE(store.Open(m_Path));
        // Compared with exact equality after reopening, so the text in the file needs enough
        // digits to give back the same float, down to the smallest denormal. The two ints are the
        // ends of the 32-bit range.
        store.SetInt("min", std::numeric_limits<int32_t>::min());
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("tiny", 0.0001f);
        store.SetFloat("denormal", std::numeric_limits<float>::denorm_min());
        store.SetFloat("largest", -std::numeric_limits<float>::max());
        store.SetString("tricky", tricky);
        store.SetString("", "empty key");
        store.SetString("empty", "");
        store.SetInt("deleted", 1);
        store.DeleteKey("deleted");
        LogCapture log;
        ASSERT_TRUE(store.Save());
        EXPECT_TRUE(log.Lines().empty());
    }
    PreferencesStore reopened;
    LogCapture log;
    ASSERT_TRUE(reopened.Open(m_Path));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(reopened.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(reopened.GetFloat("tiny"), 0.0001f);
    EXPECT_EQ(reopened.GetFloat("denormal"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reopened.GetFloat("largest"), -std::numeric_limits<float>::max());
    EXPECT_EQ(reopened.GetString("tricky"), tricky);
    EXPECT_EQ(reopened.GetString(""), "empty key");
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_FALSE(reopened.HasKey("deleted"));

    // The file is the documented, readable JSON.
    const std::string text = ReadText(m_Path);
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"max\": 2147483647"), std::string::npos) << text;
}

TEST_F(PreferencesStoreTest, OpenForgetsThePreviousFile) {
    PreferencesStore store;
    store.Open(m_Path);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    // other.json does not exist; opening it still succeeds and empties the store. The saved value
    // comes back when the first file is opened again.
    ASSERT_TRUE(store.Open((m_Folder / "other.json").string()));
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Open(m_Path));
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(PreferencesStoreTest, AcceptsEveryWellFormedShape) {
    struct Case {
        std::string text;
        std::string key;
        float asFloat; // what GetFloat(key, -1) answers
    };
    // Sections may be missing or empty. Within "float" a number without a point counts, so 2 reads
    // as 2.0f. The rows that expect -1 have no "a" and get the default.
    const Case cases[] = {
        {R"({"version": 1})", "a", -1.0f},
        {R"({"version": 1, "float": {"a": 2}})", "a", 2.0f},
        {R"({"version": 1, "int": {}, "comment": "unknown members are ignored"})", "a", -1.0f},
        {R"({"version": 1, "float": {"a": 1e-3}, "int": {"b": -2147483648}})", "a", 0.001f},
    };
    for (const Case& c : cases) {
        WriteText(c.text);
        PreferencesStore store;
        LogCapture log;
        EXPECT_TRUE(store.Open(m_Path)) << c.text;
        EXPECT_TRUE(log.Lines().empty()) << c.text;
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat) << c.text;
    }
}

TEST_F(PreferencesStoreTest, BadFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::string good;
    {
        PreferencesStore store;
        store.Open(m_Path);
        store.SetInt("a", 3);
        store.SetString("name", "a long enough value to cut in the middle");
        ASSERT_TRUE(store.Save());
        good = ReadText(m_Path);
    }
    struct Case {
        std::string name;
        std::string text;
        std::string said;
    };
    // The garbage row passes its length of 14, since the text starts with a zero byte and would
    // otherwise count as empty. The rows with a wrong version are valid JSON but are refused all
    // the same: two of them hold an int "a" of 1, and still GetInt answers the 77 it is given.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "valid JSON"},
        {"empty", "", "valid JSON"},
        {"garbage", std::string("\x00\xFF\x13garbage\x89PNG", 14), "valid JSON"},
        {"invalid UTF-8", "{\"version\": 1, \"string\": {\"a\": \"\xC3\x28\"}}", "valid JSON"},
        {"array", "[1, 2]", "no JSON object"},
        {"no version", R"({"int": {"a": 1}})", "no \"version\""},
        {"newer version", R"({"version": 2, "int": {"a": 1}})", "version 2"},
        {"text version", R"({"version": "1"})", "\"version\""},
        {"section is no object", R"({"version": 1, "string": ["a"]})", "no JSON object"},
        // A few hundred kilobytes of brackets once overflowed the stack on every start, before the file
        // could be moved aside.
        {"lists nested deeply", std::string(300000, '['), "levels of nested"},
        {"value nested deeply",
         R"({"version": 1, "int": {"a": )" + std::string(300000, '[') + std::string(300000, ']') + "}}",
         "levels of nested"},
        {"objects nested deeply", Repeated(R"({"a":)", 100000), "levels of nested"},
    };
    for (const Case& c : cases) {
        WriteText(c.text);
        PreferencesStore store;
        LogCapture log;
        EXPECT_FALSE(store.Open(m_Path)) << c.name;
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        const std::string& line = log.Lines()[0].text;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(line.find(m_Path), std::string::npos) << c.name << ": " << line;
        EXPECT_NE(line.find(c.said), std::string::npos) << c.name << ": " << line;

        EXPECT_EQ(store.GetInt("a", 77), 77) << c.name;
        EXPECT_FALSE(store.HasKey("name")) << c.name;
        EXPECT_FALSE(fs::exists(m_Path)) << c.name;
        const std::vector<fs::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u) << c.name;
        // The aside file has the same bytes as the bad one, and the log line gives its name so
        // that it can be found.
        EXPECT_EQ(ReadText(aside[0]), c.text) << c.name;
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

        // The store goes on working at the same path.
        store.SetInt("a", 5);
        ASSERT_TRUE(store.Save()) << c.name;
        PreferencesStore reopened;
        ASSERT_TRUE(reopened.Open(m_Path));
        EXPECT_EQ(reopened.GetInt("a"), 5);
        // The next case expects exactly one aside file, so this one has to go.
        fs::remove(aside[0]);
        fs::remove(m_Path);
    }
}

// One value that does not read costs only that value: every other one is kept, the whole file is copied aside
// and the file in place is rewritten without it.
TEST_F(PreferencesStoreTest, AValueThatDoesNotReadIsLeftOutAndTheRestKept) {
    struct Case {
        std::string name;
        std::string ints, floats, strings; // members added after the good ones of each section
        std::string said;
        int32_t a; // what GetInt("a", 77) answers afterwards
    };
    // 77 is the default passed to GetInt, so it shows that "a" is not there as an int. 2147483648
    // and -2147483649 are each one step outside the 32-bit range. In the last row two sections
    // hold "a", and the int 4 is the one kept.
    const Case cases[] = {
        {"int written as a float", R"("a": 7.0)", "", "", "7.0", 77},
        {"int holds text", R"("a": "3")", "", "", "\"3\"", 77},
        {"int above 32 bits", R"("a": 2147483648)", "", "", "2147483648", 77},
        {"int below 32 bits", R"("a": -2147483649)", "", "", "-2147483649", 77},
        {"int holds a fraction", R"("a": 1.5)", "", "", "1.5", 77},
        {"int holds a list", R"("a": [[[[1]]]])", "", "", "[...]", 77},
        {"float beyond float range", "", R"("a": 1e39)", "", "\"float\"", 77},
        {"float holds text", "", R"("a": "x")", "", "\"float\"", 77},
        {"string holds a number", "", "", R"("a": 1)", "\"string\"", 77},
        {"key under two types", R"("a": 4)", R"("a": 1.0)", "", "more than one type", 4},
    };
    // With the name int and the extra "a": 7.0 this gives "int": {"Visits": 3, "a": 7.0}. Without
    // an extra the comma is left out too, as JSON allows no trailing one.
    auto section = [](const char* name, const char* good, const std::string& extra) {
        return "\"" + std::string(name) + "\": {" + good + (extra.empty() ? "" : ", " + extra) + "}";
    };
    for (const Case& c : cases) {
        const std::string merged = "{\"version\": 1, " + section("int", R"("Visits": 3)", c.ints) + ", " +
                                   section("float", R"("Volume": 0.5)", c.floats) + ", " +
                                   section("string", R"("Costume": "PumpkinHat")", c.strings) + "}";
        WriteText(merged);
        PreferencesStore store;
        LogCapture log;
        // False here does not mean an empty store, unlike for a file bad as a whole: the good
        // values checked below are loaded.
        EXPECT_FALSE(store.Open(m_Path)) << c.name;
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        const std::string& line = log.Lines()[0].text;
        EXPECT_NE(line.find(m_Path), std::string::npos) << c.name << ": " << line;
        EXPECT_NE(line.find("\"a\""), std::string::npos) << c.name << ": " << line;
        EXPECT_NE(line.find(c.said), std::string::npos) << c.name << ": " << line;

        EXPECT_EQ(store.GetInt("a", 77), c.a) << c.name;
        EXPECT_EQ(store.GetString("Costume"), "PumpkinHat") << c.name;
        EXPECT_EQ(store.GetFloat("Volume"), 0.5f) << c.name;
        EXPECT_EQ(store.GetInt("Visits"), 3) << c.name;
        const std::vector<fs::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(ReadText(aside[0]), merged) << c.name;
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

        // The file in place now reads cleanly, with every good value.
        PreferencesStore reopened;
        LogCapture quiet;
        EXPECT_TRUE(reopened.Open(m_Path)) << c.name;
        EXPECT_TRUE(quiet.Lines().empty()) << c.name;
        EXPECT_EQ(reopened.GetString("Costume"), "PumpkinHat") << c.name;
        EXPECT_EQ(reopened.GetInt("a", 77), c.a) << c.name;
        // Only the aside file needs removing; WriteText replaces m_Path in the next case.
        fs::remove(aside[0]);
    }
}

// Three bad files in a row at the same path must get three different aside names, or a later one
// would replace an earlier one.
TEST_F(PreferencesStoreTest, EveryBadFileIsKept) {
    for (const char* text : {"first bad", "second bad", "third bad"}) {
        WriteText(text);
        PreferencesStore store;
        LogCapture log;
        EXPECT_FALSE(store.Open(m_Path));
    }
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> texts;
    for (const fs::path& p : aside) texts.push_back(ReadText(p));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first bad", "second bad", "third bad"}));
}

TEST_F(PreferencesStoreTest, UnreadablePathIsMovedAside) {
    fs::create_directory(m_Path); // a folder where the file should be
    PreferencesStore store;
    LogCapture log;
    EXPECT_FALSE(store.Open(m_Path));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot be read (not a regular file)")) << log.Lines()[0].text;
    ASSERT_EQ(AsideFiles().size(), 1u);
    EXPECT_TRUE(fs::is_directory(AsideFiles()[0]));
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferencesStoreTest, FailedSaveLogsOneLineAndKeepsValues) {
    PreferencesStore store;
    {
        LogCapture log;
        EXPECT_FALSE(store.Save()); // never opened
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    const std::string inMissingFolder = (m_Folder / "later" / "prefs.json").string();
    // A missing parent folder does not fail Open, since a missing file is an empty store; it is
    // the save that fails, as it does not create the folder.
    ASSERT_TRUE(store.Open(inMissingFolder));
    store.SetInt("a", 8);
    {
        LogCapture log;
        EXPECT_FALSE(store.Save());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(inMissingFolder)) << log.Lines()[0].text;
    }
    fs::create_directory(m_Folder / "later");
    // The value set before the failed save is still in memory, so this retry writes 8 without
    // setting it again.
    EXPECT_TRUE(store.Save());
    PreferencesStore reopened;
    reopened.Open(inMissingFolder);
    EXPECT_EQ(reopened.GetInt("a"), 8);
}

// Background saves with the jobs held here, run when the test says: the loader thread at a moment of its own.
class BackgroundSaveTest : public PreferencesStoreTest {
protected:
    void SetUp() override {
        // The runner is set on the class and not on one store, so OnDisk's reader shares it too. A
        // job is kept here until RunJob or the end of the test.
        PreferencesStore::SetBackgroundRunner([this](std::function<void()> job) { m_Jobs.push_back(std::move(job)); });
    }
    // Has to be taken back, because the runner holds a pointer to this fixture, which is gone
    // after the test.
    void TearDown() override { PreferencesStore::SetBackgroundRunner(nullptr); }
    void RunJob(size_t i) { m_Jobs.at(i)(); }
    // Reads the file through a store of its own, so values still in the tested store's memory do
    // not count. -1 means no "a" on disk.
    int OnDisk(const std::string& path) const {
        PreferencesStore reader;
        reader.Open(path);
        return reader.GetInt("a", -1);
    }
    std::vector<std::function<void()>> m_Jobs;
};

// Jobs are numbered by the background saves that made them: 0 and 1 for values 1 and 2, 2 for
// value 4, 3 and 4 for values 6 and 7. Job 0 writes 2, not 1, as the newest waiting state stands
// for both saves.
TEST_F(BackgroundSaveTest, SavesKeepTheirOrderAndTheWaitingOnesAreWrittenOnceAsTheNewest) {
    PreferencesStore store;
    store.Open(m_Path);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.SaveInBackground());
    store.SetInt("a", 2);
    EXPECT_TRUE(store.SaveInBackground());
    EXPECT_FALSE(fs::exists(m_Path)) << "nothing written before the loader runs a job";
    RunJob(0);
    EXPECT_EQ(OnDisk(m_Path), 2);

    // A later save on this thread is never overwritten by an earlier one's job.
    store.SetInt("a", 3);
    EXPECT_TRUE(store.Save());
    // Job 1 has nothing left to write by now. Writing its old value 2 would undo the 3 just saved.
    RunJob(1);
    EXPECT_EQ(OnDisk(m_Path), 3);
    store.SetInt("a", 4);
    EXPECT_TRUE(store.SaveInBackground());
    store.SetInt("a", 5);
    EXPECT_TRUE(store.Save());
    RunJob(2);
    EXPECT_EQ(OnDisk(m_Path), 5);

    // Waiting writes what the loader has not reached, as reopening does.
    store.SetInt("a", 6);
    EXPECT_TRUE(store.SaveInBackground());
    store.WaitForBackgroundSaves();
    EXPECT_EQ(OnDisk(m_Path), 6);
    store.SetInt("a", 7);
    EXPECT_TRUE(store.SaveInBackground());
    // Open has to write the waiting 7 before it reads, or the store would come back with 6.
    store.Open(m_Path);
    EXPECT_EQ(store.GetInt("a"), 7);
    // Jobs whose saves were already written may still run later and must change nothing.
    for (size_t i = 3; i < m_Jobs.size(); ++i) RunJob(i);
    EXPECT_EQ(OnDisk(m_Path), 7);
}

TEST_F(BackgroundSaveTest, AFailedWriteIsLoggedOnTheCallersThreadAndTheValuesStay) {
    PreferencesStore store;
    const std::string inMissingFolder = (m_Folder / "later" / "prefs.json").string();
    store.Open(inMissingFolder);
    store.SetInt("a", 8);
    {
        LogCapture log;
        EXPECT_TRUE(store.SaveInBackground());
        // The write fails here, but the failure is only kept for later; the line comes from
        // WaitForBackgroundSaves, on the thread that calls it.
        RunJob(0);
        EXPECT_TRUE(log.Lines().empty()) << "the loader's thread writes no line";
        store.WaitForBackgroundSaves();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(inMissingFolder)) << log.Lines()[0].text;
    }
    fs::create_directory(m_Folder / "later");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(OnDisk(inMissingFolder), 8);

    PreferencesStore::SetBackgroundRunner(nullptr);
    store.SetInt("a", 9);
    EXPECT_TRUE(store.SaveInBackground());
    EXPECT_EQ(OnDisk(inMissingFolder), 9) << "without a runner it is written at once";
}

TEST_F(PreferencesStoreTest, RefusesWhatCouldNotBeReadBack) {
    PreferencesStore store;
    store.Open(m_Path);
    store.SetFloat("f", 1.5f);
    {
        LogCapture log;
        // JSON has no form for NaN or infinity, so each is refused with one log line and the 1.5
        // set before stays.
        store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("f", -std::numeric_limits<float>::infinity());
        // A key is refused outright, unlike the value below whose bad byte is replaced: a replaced
        // byte in a key would leave the value under another name than the one asked for.
        store.SetInt("bad key \xFF", 1);
        EXPECT_EQ(log.Lines().size(), 3u);
    }
    EXPECT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_FALSE(store.HasKey("bad key \xFF"));
    // An invalid byte in a value is saved as U+FFFD rather than spoiling the whole file.
    store.SetString("s", "a\xFFz");
    ASSERT_TRUE(store.Save());

    PreferencesStore reopened;
    LogCapture log;
    ASSERT_TRUE(reopened.Open(m_Path));
    EXPECT_EQ(reopened.GetFloat("f"), 1.5f);
    EXPECT_EQ(reopened.GetString("s"), "a\xEF\xBF\xBDz");
}

// Saves forever, several keys changing together, continuing from the counter found in the file.
// Writes one byte to `savedFd` once the first save is done.
[[noreturn]] void SaveForever(const std::string& path, int savedFd) {
    PreferencesStore store;
    store.Open(path);
    // 0 when there is no file yet, so the first state ever saved has counter 1.
    int32_t counter = store.GetInt("counter");
    for (bool first = true;; first = false) {
        ++counter;
        // The other keys follow from the counter, so a mix of two states shows. For 7: double 14,
        // half 3.5, text "state 7" with 7 plus signs, and no "even". The plus signs run from 0 to
        // 299, which keeps the file's length changing.
        store.SetInt("counter", counter);
        store.SetInt("double", counter * 2);
        store.SetFloat("half", static_cast<float>(counter) * 0.5f);
        store.SetString("text",
                        "state " + std::to_string(counter) + std::string(static_cast<size_t>(counter % 300), '+'));
        if (counter % 2 == 0)
            store.SetInt("even", counter);
        else
            store.DeleteKey("even");
        // _exit leaves at once, without running the exit handlers the child inherited from the
        // test program. The parent then sees an exit status in place of a kill signal.
        if (!store.Save()) ::_exit(1);
        if (first && ::write(savedFd, "s", 1) != 1) ::_exit(1);
    }
}

// A child process saving the store; killed (if still alive) and reaped whatever happens to the test.
class SavingChild {
public:
    explicit SavingChild(const std::string& path) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::close(fds[0]);
            // Does not return, so the child never goes on into the test that follows.
            SaveForever(path, fds[1]);
        }
        ::close(fds[1]);
        // The parent has closed its write end just above, so if the child dies before its first
        // save the pipe has no writer left, and WaitForFirstSave ends early with a read of 0
        // bytes.
        m_SavedFd = fds[0];
    }
    ~SavingChild() {
        Kill();
        if (m_SavedFd >= 0) ::close(m_SavedFd);
    }
    bool Started() const { return m_Pid > 0; }
    // Waits (at most 20 s) until the child has saved once.
    bool WaitForFirstSave() const {
        pollfd wait{m_SavedFd, POLLIN, 0};
        char byte = 0;
        // poll gives 1 for data and for a closed pipe alike; the read of exactly one byte tells
        // them apart. A timeout gives 0.
        return ::poll(&wait, 1, 20000) == 1 && ::read(m_SavedFd, &byte, 1) == 1;
    }
    // The exit status, as waitpid reports it.
    int Kill() {
        int status = 0;
        if (m_Pid > 0) {
            ::kill(m_Pid, SIGKILL);
            ::waitpid(m_Pid, &status, 0);
            // Makes a second call, such as the destructor's, do nothing and answer 0, so no signal
            // goes to a process number that was reaped and may be in use again.
            m_Pid = -1;
        }
        return status;
    }

private:
    pid_t m_Pid = -1;
    int m_SavedFd = -1;
};

TEST_F(PreferencesStoreTest, KilledAtAnyMomentTheFileHoldsOneWholeState) {
    constexpr int ROUNDS = 150;
    // Fixes the delays, not the exact moment of the kill, which also depends on scheduling.
    std::mt19937 random(0x5EED);
    int32_t lastCounter = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SavingChild child(m_Path);
        ASSERT_TRUE(child.Started());
        ASSERT_TRUE(child.WaitForFirstSave()) << "round " << round;
        // Somewhere inside one of the following saves (each takes a few milliseconds with its flushes).
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        // Kill also waits for the child to end, so the child is no longer writing when the file is
        // opened below.
        const int status = child.Kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the child stopped by itself";

        PreferencesStore store;
        LogCapture log;
        ASSERT_TRUE(store.Open(m_Path)) << "round " << round << ": " << log.Lines()[0].text;
        ASSERT_TRUE(log.Lines().empty()) << "round " << round;
        // The wait above saw one finished save in this round, and the child went on from the
        // stored counter, so a counter not above the last one means that a finished save did not
        // last.
        const int32_t counter = store.GetInt("counter");
        // The child saved at least once more than the previous round's state.
        ASSERT_GT(counter, lastCounter) << "round " << round << ": a saved state was lost";
        ASSERT_EQ(store.GetInt("double"), counter * 2) << "round " << round;
        ASSERT_EQ(store.GetFloat("half"), static_cast<float>(counter) * 0.5f) << "round " << round;
        ASSERT_EQ(store.GetString("text"),
                  "state " + std::to_string(counter) + std::string(static_cast<size_t>(counter % 300), '+'))
            << "round " << round;
        ASSERT_EQ(store.HasKey("even"), counter % 2 == 0) << "round " << round;
        lastCounter = counter;
    }
    // No round left a file that the store had to move aside.
    EXPECT_TRUE(AsideFiles().empty());

    // Saves cut short leave only their temporaries, which start-up removes.
    RemoveLeftoverTemporaries(m_Folder.string());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder), fs::directory_iterator()), 1);
}

} // namespace
} // namespace Engine
