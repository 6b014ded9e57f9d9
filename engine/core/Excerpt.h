#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// A short, printable copy of text that came from outside the program (a word of a script or a data file, a
// name from the command line), to quote in a log or error line: control bytes and bytes that are not valid
// UTF-8 become \xNN, a backslash becomes \\, and output beyond maxBytes is cut after a whole character,
// followed by "... (N bytes)" giving the length of the whole text.
std::string Excerpt(std::string_view text, size_t maxBytes = 48);

// A whole line made safe for a terminal: as Excerpt, but backslashes and tabs stay as they are (an excerpt
// inside it is not escaped twice), and the cut comes at maxBytes.
std::string PrintableLine(std::string_view line, size_t maxBytes);

} // namespace Engine
