#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Line and column (both from 1, counting bytes) of a byte of a text.
struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};

// The position of the byte at `offset` of `text`; an offset past the end names the end.
TextPosition PositionInText(std::string_view text, size_t offset);

// "line L, column C" of the byte at `offset` of `text`, for log lines that point into a data file.
std::string LineAndColumn(std::string_view text, size_t offset);

// "source:L:C", the place of a byte of a data file in the form editors and compilers use.
std::string SourcePosition(const std::string& source, std::string_view text, size_t offset);

} // namespace Engine
