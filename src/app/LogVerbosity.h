#pragma once
#include <string>

#include "engine/core/Log.h"

namespace Mooncap::App {

// How much of the log a run shows on stderr: warnings and errors always, the info lines (a developer's trace of
// what loads, opens and is saved) only with --verbose or MOONCAP_LOG=info in the environment.
struct LogVerbosity {
    Engine::LogLevel minimum = Engine::LogLevel::Warning;
    std::string problem; // one line when MOONCAP_LOG names no level; the default is kept then
};

// environment: the value of MOONCAP_LOG, or nullptr when it is not set. "info" and "warning", in any case.
LogVerbosity ChooseLogVerbosity(bool verbose, const char* environment);

} // namespace Mooncap::App
