#pragma once
#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace Mooncap::App {

// The manual page mooncap(6) in roff (man macros), made from the option table that --help prints, so the two
// never disagree. The build writes it with `mooncap --help-man`.
std::string ManualPage(const std::vector<OptionHelp>& options, const std::string& version);

// Text as roff reads it literally: backslashes and hyphens escaped, a line never starting with a control
// character.
std::string RoffEscape(const std::string& text);

} // namespace Mooncap::App
