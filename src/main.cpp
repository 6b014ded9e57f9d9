/*
 * Parses the command line, answers the informational options by printing and leaving, and
 * otherwise hands the options to RunProgram, whose result becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/ManualPage.h"
#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "engine/platform/Platform.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Mooncap::App::ParseResult parsed = Mooncap::App::ParseProgramOptions(arguments);
    // Empty options mean the parse failed: the exit code is 2, against 0 for the printed answers.
    if (!parsed.options) {
        std::fprintf(stderr, "mooncap: %s\n", parsed.error.c_str());
        return 2;
    }
    // Checked in order, so help wins when version is given too.
    if (parsed.options->help) {
        std::fputs(Mooncap::App::ProgramUsage(), stdout);
        return 0;
    }
    if (parsed.options->version) {
        std::printf("mooncap %s\n", Engine::Platform::BuildVersion().c_str());
        return 0;
    }
    if (parsed.options->helpMan) {
        const std::string page =
            Mooncap::App::ManualPage(Mooncap::App::ProgramOptionTable(), Engine::Platform::BuildVersion());
        std::fputs(page.c_str(), stdout);
        return 0;
    }
    return Mooncap::App::RunProgram(*parsed.options, argv[0]);
}
