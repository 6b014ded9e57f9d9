/*
 * Checks how foreign text is made fit for a log line: control bytes and invalid UTF-8 become \xNN
 * escapes, and long text is cut with its full size noted. Excerpt is tested through a table of
 * inputs, then the log itself through captured lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

TEST(ExcerptTest, QuotesShortAndPrintable) {
    // The limit counts bytes of output and the note gives the size of the input: "ab\x01" with
    // limit 4 has no room for a four-byte escape after "ab", so it is cut there and reported as 3
    // bytes.
    const struct {
        std::string text;
        size_t max;
        std::string expected;
    } cases[] = {
        {"hat", 48, "hat"},
        {"tab\there\nnew", 48, R"(tab\x09here\x0Anew)"},
        {"back\\slash", 48, R"(back\\slash)"},
        {"\x1B[2J\x7F", 48, R"(\x1B[2J\x7F)"},
        {"h\xC3\xA9 \xF0\x9F\x8E\x83", 48, "h\xC3\xA9 \xF0\x9F\x8E\x83"}, // valid UTF-8 stays
        {"\xC3\x28 \xED\xA0\x80 \xC0\xAF \xF4\x90\x80\x80", 64, R"(\xC3( \xED\xA0\x80 \xC0\xAF \xF4\x90\x80\x80)"},
        {"cut\xE2\x82", 48, R"(cut\xE2\x82)"},
        {"abcdefgh", 5, "abcde... (8 bytes)"},
        {"ab\xC3\xA9", 3, "ab... (4 bytes)"}, // never half a character
        {"ab\x01", 4, "ab... (3 bytes)"},     // nor half an escape
    };
    for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text, c.max), c.expected) << c.text;
}

TEST(ExcerptTest, EveryLogLineIsPrintableAndBounded) {
    LogCapture log;
    Log::Warning("word '" + std::string(1 << 20, 'x') + "'");
    Log::Error("bell\x07 and \xFF, tab\tkept, backslash \\x41 kept");
    ASSERT_EQ(log.Lines().size(), 2u);
    // The 32 spare bytes leave room for the cut mark; "... (1048583 bytes)" takes 19. The number
    // is 2^20 = 1048576 plus the 7 bytes around the x's.
    EXPECT_LE(log.Lines()[0].text.size(), Log::MAX_LINE_BYTES + 32);
    EXPECT_NE(log.Lines()[0].text.find("... (1048583 bytes)"), std::string::npos);
    // Unlike Excerpt, the log keeps tabs and does not double backslashes.
    EXPECT_EQ(log.Lines()[1].text, R"(bell\x07 and \xFF, tab)"
                                   "\t"
                                   R"(kept, backslash \x41 kept)");
}

} // namespace
