/*
 * Checks how the least log level is chosen and what it holds back. ChooseLogVerbosity combines the
 * --verbose flag with the text of an environment variable, and the flag wins; Log then applies the
 * minimum to the terminal but not to a LogCapture.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/LogVerbosity.h"
#include "engine/core/Log.h"

namespace {

using Engine::LogLevel;
using Mooncap::App::ChooseLogVerbosity;

TEST(LogLevelTest, InfoLinesOnlyWhenAskedFor) {
    const struct {
        bool verbose;
        const char* environment;
        LogLevel minimum;
        bool problem;
    } cases[] = {
        {false, nullptr, LogLevel::Warning, false},   {true, nullptr, LogLevel::Info, false},
        {false, "info", LogLevel::Info, false},       {false, "INFO", LogLevel::Info, false},
        {false, "warning", LogLevel::Warning, false}, {true, "warning", LogLevel::Info, false},
        {false, "", LogLevel::Warning, false},        {false, "error", LogLevel::Warning, true},
        {true, "loud", LogLevel::Info, true},
    };
    // A word that is not accepted sets a problem but still leaves a usable level: "loud" gives
    // Info with --verbose, and "error" gives Warning without it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verbose ? "--verbose, " : "") + (c.environment ? c.environment : "(unset)"));
        const auto chosen = ChooseLogVerbosity(c.verbose, c.environment);
        EXPECT_EQ(chosen.minimum, c.minimum);
        EXPECT_EQ(chosen.problem.empty(), !c.problem) << chosen.problem;
    }
    // The line break is shown as \x0A, so the message cannot be split by the value it quotes.
    // rfind with position 0 tests the start only.
    EXPECT_EQ(ChooseLogVerbosity(false, "loud\n").problem.rfind("MOONCAP_LOG='loud\\x0A' is no log level", 0), 0u);
}

// Below the minimum a line still reaches a capture (tests read every line) but not the terminal; a line an
// option asked for reaches it at every level.
TEST(LogLevelTest, TheMinimumHoldsBackOnlyTheTerminalsInfoLines) {
    Engine::LogCapture log(true);
    Engine::Log::SetMinimumLevel(LogLevel::Warning);
    testing::internal::CaptureStderr();
    Engine::Log::Info("trace line");
    Engine::Log::Report("asked-for figures");
    Engine::Log::Warning("a warning");
    const std::string terminal = testing::internal::GetCapturedStderr();
    // The level is shared by the whole process, so it is set before the checks: a failing
    // ASSERT_EQ leaves the test at once.
    Engine::Log::SetMinimumLevel(LogLevel::Info);
    EXPECT_EQ(terminal, "[info] asked-for figures\n[warning] a warning\n");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "trace line");
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Info);
}

} // namespace
