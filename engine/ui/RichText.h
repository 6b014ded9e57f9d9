#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::UI {

// A piece of text in one colour; no colour means the label's own.
struct RichTextRun {
    std::string text;
    std::optional<Color> color;
    bool operator==(const RichTextRun&) const = default;
};

struct RichText {
    std::vector<RichTextRun> runs; // adjacent runs differ in colour; no empty runs
    bool HasColor() const;
    std::string PlainText() const;
};

// Reads the colour tags of a label: <color=#RRGGBB> or <color=#RRGGBBAA> (hex digits in either case, the value
// may be in double quotes) up to the matching </color>; tags nest, and an unclosed one colours to the end. A
// tag that is not well formed, and a </color> with nothing open, stay in the text as they are written.
RichText ParseRichText(std::string_view source);

} // namespace Engine::UI
