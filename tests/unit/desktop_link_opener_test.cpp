#include <gtest/gtest.h>

#include "engine/platform/DesktopLinkOpener.h"

using Engine::DesktopLinkOpener;

// Stand-in openers: the address is their one argument.
TEST(DesktopLinkOpenerTest, TheOpenersAnswerDecides) {
    struct Case {
        const char* opener;
        const char* argument;
        bool opened;
        const char* why;
    } cases[] = {
        {"true", "https://www.example/", true, ""},
        {"false", "https://www.example/", false, "found no program to open it (exit code 1)"},
        {"/nonexistent/xdg-open", "https://www.example/", false, "cannot run"},
        {"sleep", "3", true, ""}, // still busy after the wait: a browser in the foreground
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(DesktopLinkOpener::Open(c.argument, why, c.opener), c.opened) << c.opener;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.opener << ": " << why;
    }
}
