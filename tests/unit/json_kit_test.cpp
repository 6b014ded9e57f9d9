/*
 * Checks the reading of JSON files and above all the wording of its errors. Text passes the size
 * and nesting limits, then the parser, and becomes a document. Typed readers then take single
 * values and throw a JsonError that carries the value's path. The document turns that path back
 * into file, line and column, so a message about content points into the text just as a syntax
 * error does.
 */
#include "engine/io/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {
using nlohmann::json;
using ::testing::HasSubstr;

// Nested(3) is "[[[]]]", the smallest valid text of that depth.
std::string Nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Expects the parse to fail and hands back its message. Some inputs are a megabyte long, so a
// failing test prints just the first 80 characters.
std::string ParseError(const std::string& text, JsonLimits limits = {}) {
    std::string error;
    EXPECT_FALSE(JsonDocument::Parse(text, "f.json", limits, &error)) << text.substr(0, 80);
    return error;
}

TEST(JsonKit, NestingAndSizeAreCheckedBeforeParsing) {
    // At most 1000 bytes and 4 levels.
    const JsonLimits limits{1000, 4};
    EXPECT_TRUE(JsonDocument::Parse(Nested(4), "f.json", limits));
    // The column is that of the first bracket too many, here the fifth.
    EXPECT_EQ(ParseError(Nested(5), limits), "f.json:1:5: expected at most 4 levels of nested lists and objects");
    // Brackets inside texts are no nesting, escaped quotes do not end a text.
    EXPECT_TRUE(JsonDocument::Parse(R"({"a": "[[[[[[\"[[[[", "b": [[1]]})", "f.json", limits));
    // Objects and lists count together: outer object, "b", its list, the object inside, then the
    // list of "c" as the fifth level. Columns restart on each line, which puts that bracket at
    // 2:16.
    EXPECT_EQ(ParseError("{\"a\":\n  {\"b\": [{\"c\": []}]}}", limits),
              "f.json:2:16: expected at most 4 levels of nested lists and objects");
    // The size is refused before any text is looked at, so there is no line or column to name.
    EXPECT_EQ(ParseError(std::string(1001, ' '), limits), "f.json: expected at most 1000 bytes, found 1001");

    // Far beyond the limit costs one pass over the text and no stack.
    EXPECT_THAT(ParseError(std::string(1 << 20, '[')), HasSubstr("f.json:1:65: expected at most 64 levels"));
    EXPECT_THAT(ParseError(std::string(1 << 20, '{')), HasSubstr("f.json:1:65: expected at most 64 levels"));
}

TEST(JsonKit, SyntaxErrorsNameLineAndColumnWithPrintableDetail) {
    // The colon after "b" is missing, and the position is that of the 2 found in its place.
    EXPECT_THAT(ParseError("{\n  \"a\": 1,\n  \"b\" 2\n}"),
                ::testing::StartsWith("f.json:3:7: expected valid JSON (syntax error"));
    EXPECT_THAT(ParseError(""), ::testing::StartsWith("f.json:1:1: expected valid JSON ("));
    // A control byte, a byte that is not UTF-8 and a terminal escape, then a long tail: the
    // message must stay short and contain printable ASCII alone, whatever the file holds.
    const std::string error = ParseError(std::string("{\"a\": \"\x01\xff\x1b[31m") + std::string(5000, 'x'));
    EXPECT_LT(error.size(), 260u) << error;
    for (const char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << error;
}

TEST(JsonKit, ProblemsFoundAfterParsingPointAtTheValueTheirPathNames) {
    const auto document = JsonDocument::Parse(
        "{\"list\": [\n  {\"x\": 1},\n  {\"x\": 2, \"y\": [true, \"no\"]}\n],\n \"list\": []}", "f.json");
    ASSERT_TRUE(document);
    const struct {
        const char* place;
        const char* said;
    } cases[] = {
        {"", "f.json:1:1: expected a text"},
        {"list", "f.json:5:10: list: expected a text"},       // the last of two equal keys is the one parsed
        {"list[1]", "f.json:5:10: list[1]: expected a text"}, // no such element: the deepest part that exists
        {"nothing.at.all", "f.json:1:1: nothing.at.all: expected a text"},
        {"\"odd key\"", "f.json:1:1: \"odd key\": expected a text"},
    };
    // The path is repeated in the message as given, even if the position had to fall back to a
    // parent or to the root at 1:1.
    for (const auto& c : cases) EXPECT_EQ(document->Describe(JsonError(c.place, "a text")), c.said);

    const auto first =
        JsonDocument::Parse("{\"list\": [\n  {\"x\": 1},\n  {\"x\": 2, \"y\": [true, \"no\"]}\n]}", "f.json");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Describe(JsonError("list[1].y[1]", "true or false")),
              "f.json:3:24: list[1].y[1]: expected true or false");
    std::string error;
    // Read returns false when the callback throws a JsonError, and fills in the message with the
    // position already added. Flag also says what it found.
    EXPECT_FALSE(
        first->Read([](const json& root) { JsonRead::Flag(root["list"][1]["y"][1], "list[1].y[1]"); }, &error));
    EXPECT_EQ(error, "f.json:3:24: list[1].y[1]: expected true or false, found \"no\"");
}

TEST(JsonKit, TypedReadsSayWhatTheyExpectedAndWhatTheyFound) {
    const json doc =
        json::parse(R"({"n": 7.5, "big": 1e300, "i": 3, "f": 3.5, "t": "Ab", "c": "FF000080", "c6": "00ff00",
                                     "bad": "F00", "l": ["a", "b"], "mixed": ["a", 1], "deep": [[[[1]]]]})");
    // Returns the message of the JsonError, or an empty text if nothing was thrown, so a missing
    // error shows up as a mismatch.
    auto problem = [&](auto&& read) -> std::string {
        try {
            read();
        } catch (const JsonError& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(JsonRead::Number(doc["n"], "n", 0, 10), 7.5);
    // Without explicit bounds a number must lie within a million either side of zero.
    EXPECT_EQ(problem([&] { JsonRead::Number(doc["big"], "big"); }),
              "big: expected a number from -1000000 to 1000000, found 1e+300");
    EXPECT_EQ(problem([&] { JsonRead::Number(doc["t"], "t"); }), "t: expected a number, found \"Ab\"");
    EXPECT_EQ(JsonRead::Integer(doc["i"], "i", 0, 5), 3);
    EXPECT_EQ(problem([&] { JsonRead::Integer(doc["f"], "f", 0, 5); }),
              "f: expected a whole number from 0 to 5, found 3.5");
    EXPECT_EQ(problem([&] { JsonRead::Integer(doc["i"], "i", 4, 5); }),
              "i: expected a whole number from 4 to 5, found 3");
    // The last two digits are alpha: 80 in hexadecimal is 128. With six digits alpha is 1.
    EXPECT_EQ(JsonRead::Colour(doc["c"], "c"), Color(1, 0, 0, 128.0f / 255));
    EXPECT_EQ(JsonRead::Colour(doc["c6"], "c6"), Color(0, 1, 0, 1));
    EXPECT_EQ(problem([&] { JsonRead::Colour(doc["bad"], "bad"); }),
              "bad: expected a colour \"RRGGBB\" or \"RRGGBBAA\", found \"F00\"");
    EXPECT_EQ(JsonRead::TextList(doc["l"], "l"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(problem([&] { JsonRead::TextList(doc["mixed"], "mixed"); }),
              "mixed: expected a list of texts, found [...]");
    EXPECT_EQ(problem([&] { JsonRead::Text(doc["deep"], "deep"); }), "deep: expected a text, found [...]");
    // The parent path is empty, so the member's name stands alone, without a leading dot.
    EXPECT_EQ(problem([&] { JsonRead::Member(doc, "nope", ""); }), "nope: expected a value (it is missing)");
    EXPECT_EQ(problem([&] { JsonRead::Array(doc["l"], "l", 1); }), "l: expected a list of at most 1 items");

    enum class Curve { Linear, Smooth };
    // The table of names gives both the value returned and, on a miss, the list of accepted words
    // in the message.
    EXPECT_EQ(JsonRead::Named<Curve>(json("smooth"), "c", {{"linear", Curve::Linear}, {"smooth", Curve::Smooth}}),
              Curve::Smooth);
    EXPECT_EQ(problem([&] {
                  JsonRead::Named<Curve>(json("bouncy"), "c", {{"linear", Curve::Linear}, {"smooth", Curve::Smooth}});
              }),
              "c: expected \"linear\" or \"smooth\", not \"bouncy\"");
}

TEST(JsonKit, ExcerptsStayShortAndNeverWalkIntoValues) {
    EXPECT_EQ(JsonRead::Excerpt(json::parse(Nested(60))), "[...]");
    EXPECT_EQ(JsonRead::Excerpt(json::object()), "{}");
    // The limit counts characters of the text itself; the quotes and dots come on top.
    EXPECT_EQ(JsonRead::Excerpt(json(std::string(1 << 20, 'a')), 10), "\"aaaaaaaaaa\"...");
    EXPECT_EQ(JsonRead::Excerpt(json("tab\there")), "\"tab\\there\"");
    EXPECT_EQ(JsonRead::Excerpt(json(nullptr)), "null");
}

TEST(JsonKit, TextsEndingWithASuffixAreFoundAtAnyDepthEachOnce) {
    const json document = json::parse(R"({"Portrait": "art/a.png", "List": [{"Sprite": "art/b.png"}, "art/a.png",
        ["deep", {"x": {"y": "art/c.png"}}]], "Rig": "rigs/r.json", "Name": "png", "Count": 3})");
    // "art/a.png" stands in two places and is listed once. The bare "png" lacks the dot and does
    // not match. The matcher leaves the order open.
    EXPECT_THAT(JsonRead::TextsEndingWith(document, ".png"),
                ::testing::UnorderedElementsAre("art/a.png", "art/b.png", "art/c.png"));
    EXPECT_EQ(JsonRead::TextsEndingWith(document, ".json"), (std::vector<std::string>{"rigs/r.json"}));
    EXPECT_TRUE(JsonRead::TextsEndingWith(json::parse("[1, true, null]"), ".png").empty());
}

} // namespace
} // namespace Engine
