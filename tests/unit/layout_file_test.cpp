/*
 * Checks how layout JSON turns into typed values, and what a caller gets when a field is missing,
 * of the wrong type or out of range. The tests build a LayoutFile from text in memory with
 * FromText, mostly narrow it with Section or List, and read fields while handing in a fallback. A
 * LogCapture open around the reads collects what they log. That pins both halves of the rule: a
 * refused field answers the caller's fallback, and it does so with exactly one line that leads to
 * the place in the file.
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
    // The last two hex digits of "FFAA0080" are the alpha: 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(jukebox.Colour("Tint", {}).a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(jukebox.TextList("Dances", {}).size(), 2u);
    EXPECT_EQ(jukebox.Point3("Z", {}).z, 3);
    // The list's odd item is left out with a line naming its place.
    auto decor = layout.List("Decor");
    ASSERT_EQ(decor.size(), 2u);
    EXPECT_EQ(decor[1].Text("Name", ""), "Ghost");
    // Place() keeps the index from the file, not the one in the returned vector: Ghost is decor[1]
    // here but Decor[2] in the JSON, since the 7 between the two objects was dropped.
    EXPECT_EQ(decor[1].Place(), "Decor[2]");
    EXPECT_TRUE(log.Contains("Layout data/scenes/test.json:4:32: Decor[1]: expected an object, found 7; left out"));
}

TEST(LayoutFile, WrongOrMissingFieldsAnswerTheFallbackWithOneLineNamingFileAndField) {
    // The layout returned by FromText is a temporary that is gone after this statement, so a
    // section has to stay usable without the object it was taken from.
    LayoutFile bad = LayoutFile::FromText("data/scenes/test.json", LAYOUT).Section("Bad");
    struct Case {
        const char* field;
        bool (*read)(const LayoutFile&);
    } cases[] = {
        {"Bad.Position[1]",
         [](const LayoutFile& l) {
             // The file's first coordinate, 1, is a good number, yet x must be 4: one bad
             // coordinate replaces the whole point, so file and fallback values are never mixed.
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
        // Size is read again by the loop below from the same section and must log a line there
        // too, so a report is made for each read and not just once per field.
        EXPECT_EQ(bad.Number("Size", 9), 9);
        EXPECT_TRUE(log.Contains(
            "Layout data/scenes/test.json:5:41: Bad.Size: expected a number, found \"big\"; using the built-in value"))
            << log.Lines()[0].text;
    }
    for (const Case& c : cases) {
        Engine::LogCapture log;
        EXPECT_TRUE(c.read(bad)) << c.field;
        EXPECT_EQ(log.Lines().size(), 1u) << c.field;
        // The line and column stand between the path and the field and differ from case to case,
        // so the two parts are looked for separately.
        EXPECT_TRUE(log.Contains(std::string("Layout data/scenes/test.json:")) &&
                    log.Contains(std::string(": ") + c.field + ": expected"))
            << c.field;
    }
}

TEST(LayoutFile, UnreadableFilesBehaveAsEmptyLayoutsAfterOneLine) {
    // Brackets nested 100000 deep would exhaust the stack of a parser that recurses without a
    // limit. The string is a named variable because texts keeps only a pointer into it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const char* texts[] = {"{\"a\": ", "[1, 2]", "", deep.c_str()};
    for (const char* text : texts) {
        Engine::LogCapture log;
        LayoutFile layout = LayoutFile::FromText("data/scenes/x.json", text);
        EXPECT_FALSE(layout.IsLoaded());
        EXPECT_EQ(layout.Section("A").Number("B", 2), 2);
        // The count covers FromText and the reads after it: the failed load logs the one line, and
        // asking for a section and a number that are not there adds none. In a layout that did
        // load, a missing field does log a line, as Bad.Missing shows above.
        EXPECT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_TRUE(log.Contains("Layout data/scenes/x.json:"));
    }
}

// Values that would freeze a frame or exhaust memory (a rig drawn at ten times its size, a title of 100 KB drawn
// into one picture, a burst of two billion particles) are refused like values of the wrong type: one line naming
// the file, the field and the range, and the builder's own value.
TEST(LayoutFile, ValuesOutsideTheirFieldsRangeAnswerTheFallback) {
    const std::string longText(100 * 1024, 'A');
    struct Case {
        std::string json; // members of the object "Item"
        const char* field;
        const char* range;
        bool (*read)(const LayoutFile&);
    };
    // Builds "[1, 1, ..., 1]" with 100 items, over the 64 allowed for Rows; the comma goes before
    // every item but the first.
    std::string hundredItems = "[";
    for (int i = 0; i < 100; ++i) hundredItems += (i ? ", " : "") + std::string("1");
    hundredItems += "]";
    const Case cases[] = {
        {R"("Scale": 10)", "Item.Scale", "from 0 to 3", [](const LayoutFile& l) { return l.Number("Scale", 1) == 1; }},
        {R"("Scale": 1e6)", "Item.Scale", "from 0 to 3", [](const LayoutFile& l) { return l.Number("Scale", 1) == 1; }},
        {R"("HeadScale": -1)", "Item.HeadScale", "from 0 to 3",
         [](const LayoutFile& l) { return l.Number("HeadScale", 2) == 2; }},
        {R"("Size": [1e7, 1e7])", "Item.Size[0]", "from 0 to 4096",
         [](const LayoutFile& l) {
             // Both coordinates are too large, but only Size[0] is named: the first bad one ends
             // the check, which keeps the report to a single line.
             return l.Point("Size", {5, 6}).y == 6;
         }},
        {R"("FrameSize": [100, 5000])", "Item.FrameSize[1]", "from 0 to 4096",
         [](const LayoutFile& l) {
             // Here 100 is within the range and only 5000 is over 4096, so the message must name
             // the second item, FrameSize[1].
             return l.Point("FrameSize", {5, 6}).y == 6;
         }},
        {R"("Size": [0.3, 1e9])", "Item.Size[1]", "from 0 to 4096",
         [](const LayoutFile& l) { return l.NumberList("Size", {0.5f}).size() == 1; }},
        {R"("FontSize": 5000)", "Item.FontSize", "from 1 to 200",
         [](const LayoutFile& l) { return l.Number("FontSize", 60) == 60; }},
        {R"("Count": 2147483647)", "Item.Count", "from 0 to 1000",
         [](const LayoutFile& l) { return l.Integer("Count", 10) == 10; }},
        {R"("Columns": 0)", "Item.Columns", "from 1 to 64",
         [](const LayoutFile& l) { return l.Integer("Columns", 4) == 4; }},
        {R"("Rate": 1e8)", "Item.Rate", "from 0 to 1000", [](const LayoutFile& l) { return l.Number("Rate", 5) == 5; }},
        {R"("Duration": 1e30)", "Item.Duration", "from 0 to 600",
         [](const LayoutFile& l) { return l.Number("Duration", 2) == 2; }},
        {R"("Position": [1e7, 0])", "Item.Position[0]", "from -10000 to 10000",
         [](const LayoutFile& l) {
             return l.Point("Position", {1, 2}).x == 1;
         }},
        {R"("Order": -2147483648)", "Item.Order", "from -10000 to 10000",
         [](const LayoutFile& l) { return l.Integer("Order", 3) == 3; }},
        {R"("Text": ")" + longText + "\"", "Item.Text", "at most 256 bytes",
         [](const LayoutFile& l) { return l.Text("Text", "For parents") == "For parents"; }},
        {R"("Dances": [")" + longText + "\"]", "Item.Dances[0]", "at most 256 bytes",
         [](const LayoutFile& l) { return l.TextList("Dances", {"Dance"}).size() == 1; }},
        {R"("Rows": )" + hundredItems, "Item.Rows", "at most 64 items",
         [](const LayoutFile& l) {
             // Two items can only be the fallback {1, 2}. An overlong list of numbers is refused
             // whole and not cut to its first 64, unlike a list of objects (see the last test).
             return l.NumberList("Rows", {1, 2}).size() == 2;
         }},
    };
    for (const Case& c : cases) {
        const LayoutFile item =
            LayoutFile::FromText("data/scenes/x.json", "{\"Item\": {" + c.json + "}}").Section("Item");
        // The capture opens after the text is parsed and the section taken, so the single line
        // counted below comes from the read itself.
        Engine::LogCapture log;
        EXPECT_TRUE(c.read(item)) << c.field;
        ASSERT_EQ(log.Lines().size(), 1u) << c.field;
        const std::string& line = log.Lines()[0].text;
        // The overlong texts are 102400 bytes, so a message that quoted the value in full would
        // fail here.
        EXPECT_LT(line.size(), 300u) << c.field;
        EXPECT_NE(line.find("Layout data/scenes/x.json:1:"), std::string::npos) << line;
        EXPECT_NE(line.find(std::string(": ") + c.field + ": expected "), std::string::npos) << line;
        EXPECT_NE(line.find(c.range), std::string::npos) << line;
    }
    // The edges of a range are inside it.
    const LayoutFile edges =
        LayoutFile::FromText("data/scenes/x.json", R"({"Scale": 3, "Size": [0, 4096], "Count": 1000, "Text": ")" +
                                                       std::string(256, 'a') + "\"}");
    Engine::LogCapture log;
    EXPECT_EQ(edges.Number("Scale", 1), 3);
    EXPECT_EQ(edges.Point("Size", {}).y, 4096);
    EXPECT_EQ(edges.Integer("Count", 1), 1000);
    EXPECT_EQ(edges.Text("Text", "").size(), 256u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LayoutFile, AListOfThousandsOfObjectsKeepsTheFirstOnes) {
    std::string text = R"({"Decor": [)";
    for (int i = 0; i < 5000; ++i) text += (i ? "," : "") + std::string(R"({"Name": "Skull"})");
    text += "]}";
    Engine::LogCapture log;
    // A list of objects has no fallback to answer with, so its first 256 entries are kept. The
    // other 4744 share one line instead of logging one each.
    EXPECT_EQ(LayoutFile::FromText("data/scenes/x.json", text).List("Decor").size(), 256u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Decor: expected a list of at most 256 objects, found 5000; using the first ones"))
        << log.Lines()[0].text;
}

} // namespace
