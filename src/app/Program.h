#pragma once
#include "app/ProgramOptions.h"

namespace Mooncap::App {

// Boots the engine with the options, opens the first scene and runs the frame loop; returns the exit code.
int RunProgram(const ProgramOptions& options, const char* executablePath);

} // namespace Mooncap::App
