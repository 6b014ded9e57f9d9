/*
 * Settles the lowest log level shown from the command line switch first and the environment word
 * second.
 */
#include "app/LogVerbosity.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Excerpt.h"

namespace Mooncap::App {

namespace {
bool SameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}
} // namespace

LogVerbosity ChooseLogVerbosity(bool verbose, const char* environment) {
    LogVerbosity chosen;
    if (verbose) chosen.minimum = Engine::LogLevel::Info;
    // A variable set to nothing counts as not set. The word can only add lines: "warning" beside
    // --verbose leaves Info in place.
    if (!environment || !*environment) return chosen;
    if (SameWord(environment, "info"))
        chosen.minimum = Engine::LogLevel::Info;
    else if (!SameWord(environment, "warning"))
        chosen.problem = "MOONCAP_LOG='" + Engine::Excerpt(environment) +
                         "' is no log level (info or warning); warnings and errors are shown";
    return chosen;
}

} // namespace Mooncap::App
