/*
 * Keeps the option table, the usage text, the manual page and the parser in step. The first test
 * walks the table and looks up each option in the other three, so an option added to one place
 * alone fails here.
 */
#include <gtest/gtest.h>

#include "app/ManualPage.h"
#include "app/ProgramOptions.h"

using namespace Mooncap::App;

TEST(ManualPageTest, EveryOptionOfTheHelpIsInThePageAndEveryOneIsAccepted) {
    const std::string page = ManualPage(ProgramOptionTable(), "1.2.3");
    EXPECT_EQ(page.rfind(".TH MOONCAP 6 ", 0), 0u);
    EXPECT_NE(page.find("mooncap 1.2.3"), std::string::npos);
    const std::string usage = ProgramUsage();
    for (const OptionHelp& option : ProgramOptionTable()) {
        SCOPED_TRACE(option.name);
        EXPECT_NE(usage.find(std::string("  ") + option.name), std::string::npos);
        EXPECT_NE(page.find(".B " + RoffEscape(option.name)), std::string::npos);
        std::vector<std::string> arguments = {option.name};
        const std::string name = option.name;
        // An empty argument text marks an option that takes no value. Others get "7" unless named
        // here, so a new option that refuses "7" needs its own sample.
        if (*option.argument)
            arguments.push_back(name == "--size"        ? "640x360"
                                : name == "--character" ? "Pipkin"
                                : name == "--scene"     ? "MainMenuScene"
                                : name == "--dt"        ? "0.5"
                                                        : "7");
        if (name == "--screenshot") arguments.insert(arguments.end(), {"--frames", "1"});
        EXPECT_TRUE(ParseProgramOptions(arguments).options) << ParseProgramOptions(arguments).error;
    }
}

TEST(ManualPageTest, RoffEscapeKeepsTextLiteral) {
    struct Case {
        const char* text;
        const char* roff;
    } cases[] = {
        {"--frames", "\\-\\-frames"},
        {"C:\\dir", "C:\\edir"},
        {".hidden\n'quote", "\\&.hidden\n\\&'quote"},
        {"a.b 'c'", "a.b 'c'"},
    };
    // In roff a dot or quote that begins a line starts a request, so \& goes before it; inside a
    // line, as in "a.b 'c'", both stay as they are.
    for (const Case& c : cases) EXPECT_EQ(RoffEscape(c.text), c.roff) << c.text;
}

TEST(ManualPageTest, VersionAndHelpManAreOptions) {
    EXPECT_TRUE(ParseProgramOptions({"--version"}).options->version);
    EXPECT_TRUE(ParseProgramOptions({"--help-man"}).options->helpMan);
}
