/*
 * Turns a byte offset into a line and column by scanning the text from its start, so the cost
 * grows with the offset; both formatters go through PositionInText.
 */
#include "engine/io/TextPosition.h"

#include <algorithm>

namespace Engine {

TextPosition PositionInText(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition position;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

std::string LineAndColumn(std::string_view text, size_t offset) {
    const TextPosition position = PositionInText(text, offset);
    return "line " + std::to_string(position.line) + ", column " + std::to_string(position.column);
}

std::string SourcePosition(const std::string& source, std::string_view text, size_t offset) {
    const TextPosition position = PositionInText(text, offset);
    return source + ":" + std::to_string(position.line) + ":" + std::to_string(position.column);
}

} // namespace Engine
