/*
 * Turns the command line into options and runs the program with them; a parse error goes to stderr
 * with exit code 2, a help request prints usage and returns 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/ProgramOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Mooncap::App::ParseResult parsed = Mooncap::App::ParseProgramOptions(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "mooncap: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(Mooncap::App::ProgramUsage(), stdout);
        return 0;
    }
    return Mooncap::App::RunProgram(*parsed.options, argv[0]);
}
