/*
 * Checks that a JSON layout text can be read field by field, with a fallback value for whatever is
 * missing or of the wrong type. One shared text is parsed under a made-up path, narrowed to a
 * section and queried through typed readers. LogCapture collects the lines written meanwhile, so
 * the tests pin both the answers and the wording, down to the line and column of the faulty value.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/io/LayoutFile.h"

namespace {

using Engine::LayoutFile;

const char* LAYOUT = R"({
  "Jukebox": {"Position": [1500, 300], "Size": 240, "Tint": "FFAA0080", "Name": "Jukebox",
              "Dances": ["Dance1", "Dance2"], "Z": [1, 2, 3]},
  "Decor": [{"Name": "Skull"}, 7, {"Name": "Ghost"}],
  "Bad": {"Position": [1, "x"], "Size": "big", "Tint": "orange", "Dances": [1], "Count": 2.5}
})";

TEST(LayoutFile, ReadsTypedFieldsAndNestedSections) {
    Engine::LogCapture log;
    LayoutFile layout = LayoutFile::FromText("data/scenes/test.json", LAYOUT);
    ASSERT_TRUE(layout.IsLoaded());
    LayoutFile jukebox = layout.Section("Jukebox");
    EXPECT_EQ(jukebox.Point("Position", {}).x, 1500);
    EXPECT_EQ(jukebox.Number("Size", 0), 240);
    EXPECT_EQ(jukebox.Text("Name", ""), "Jukebox");
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(jukebox.Colour("Tint", {}).a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(jukebox.TextList("Dances", {}).size(), 2u);
    EXPECT_EQ(jukebox.Point3("Z", {}).z, 3);
    // The list's odd item is left out with a line naming its place.
    auto decor = layout.List("Decor");
    ASSERT_EQ(decor.size(), 2u);
    EXPECT_EQ(decor[1].Text("Name", ""), "Ghost");
    // Place keeps the index of the source array, so Ghost is entry 1 here but still Decor[2].
    EXPECT_EQ(decor[1].Place(), "Decor[2]");
    EXPECT_TRUE(log.Contains("Layout data/scenes/test.json:4:32: Decor[1]: expected an object, found 7; left out"));
}

TEST(LayoutFile, WrongOrMissingFieldsAnswerTheFallbackWithOneLineNamingFileAndField) {
    LayoutFile bad = LayoutFile::FromText("data/scenes/test.json", LAYOUT).Section("Bad");
    struct Case {
        const char* field;
        bool (*read)(const LayoutFile&);
    } cases[] = {
        {"Bad.Position[1]",
         [](const LayoutFile& l) {
             // One bad coordinate discards the whole point: the valid 1 for x is dropped and the
             // fallback's 4 is returned.
             return l.Point("Position", {4, 5}).x == 4;
         }},
        {"Bad.Size", [](const LayoutFile& l) { return l.Number("Size", 9) == 9; }},
        {"Bad.Tint", [](const LayoutFile& l) { return l.Colour("Tint", Engine::Color::White()).r == 1; }},
        {"Bad.Dances", [](const LayoutFile& l) { return l.TextList("Dances", {"Idle"}).size() == 1; }},
        {"Bad.Count", [](const LayoutFile& l) { return l.Integer("Count", 3) == 3; }},
        {"Bad.Missing", [](const LayoutFile& l) { return l.Flag("Missing", true); }},
    };
    {
        // The line points at the wrong value itself.
        Engine::LogCapture log;
        EXPECT_EQ(bad.Number("Size", 9), 9);
        EXPECT_TRUE(log.Contains(
            "Layout data/scenes/test.json:5:41: Bad.Size: expected a number, found \"big\"; using the built-in value"))
            << log.Lines()[0].text;
    }
    for (const Case& c : cases) {
        // A fresh capture per case makes the count of one line belong to this field alone.
        Engine::LogCapture log;
        EXPECT_TRUE(c.read(bad)) << c.field;
        EXPECT_EQ(log.Lines().size(), 1u) << c.field;
        EXPECT_TRUE(log.Contains(std::string("Layout data/scenes/test.json:")) &&
                    log.Contains(std::string(": ") + c.field + ": expected"))
            << c.field;
    }
}

TEST(LayoutFile, UnreadableFilesBehaveAsEmptyLayoutsAfterOneLine) {
    // Brackets nested 100000 deep must be refused like any other bad text, not exhaust the stack.
    // The string has to outlive the texts array, which holds its c_str pointer.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const char* texts[] = {"{\"a\": ", "[1, 2]", "", deep.c_str()};
    for (const char* text : texts) {
        Engine::LogCapture log;
        LayoutFile layout = LayoutFile::FromText("data/scenes/x.json", text);
        EXPECT_FALSE(layout.IsLoaded());
        EXPECT_EQ(layout.Section("A").Number("B", 2), 2);
        // Counted after the Section and Number calls, so reading from an unloaded layout must add
        // no lines of its own.
        EXPECT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_TRUE(log.Contains("Layout data/scenes/x.json:"));
    }
}

} // namespace
