/*
 * Turns a label's tagged source into runs of text, each with an optional colour. ParseRichText
 * walks the source once with a stack of open colours and the start of the text not yet stored. An
 * accepted tag first stores that text in the colour on top of the stack, then changes the stack.
 * Whatever is not accepted simply stays part of the pending text, so parsing has no failure
 * result.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace Engine::UI {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only text is lowered, so prefix has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view value) {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Each step reads the two digits after position i: "#FF8000" fills channels 0, 1 and 2 with 1,
    // 128/255 and 0 at i = 0, 2 and 4, and alpha keeps its 1.
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        const int high = HexDigit(value[i + 1]), low = HexDigit(value[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// An opening tag at the start of text: its length and colour.
std::optional<std::pair<size_t, Color>> OpeningTagAt(std::string_view text) {
    constexpr std::string_view OPEN = "<color=";
    if (!StartsWithNoCase(text, OPEN)) return std::nullopt;
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view value = text.substr(OPEN.size(), close - OPEN.size());
    // The size test keeps a lone quote mark from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const std::optional<Color> color = ParseHexColor(value);
    if (!color) return std::nullopt;
    return std::pair{close + 1, *color};
}

void Append(std::vector<RichTextRun>& runs, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    // Merging keeps neighbours different in colour: an empty tag pair between "a" and "b" still
    // gives the single run "ab".
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::string(text), color});
}

} // namespace

bool RichText::HasColor() const {
    for (const RichTextRun& run : runs)
        if (run.color) return true;
    return false;
}

std::string RichText::PlainText() const {
    std::string plain;
    for (const RichTextRun& run : runs) plain += run.text;
    return plain;
}

RichText ParseRichText(std::string_view source) {
    constexpr std::string_view CLOSE = "</color>";
    RichText result;
    std::vector<Color> open;
    size_t plainStart = 0;
    auto current = [&open]() -> std::optional<Color> {
        return open.empty() ? std::nullopt : std::optional(open.back());
    };
    for (size_t i = 0; i < source.size();) {
        if (source[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = source.substr(i);
        if (auto tag = OpeningTagAt(rest)) {
            Append(result.runs, source.substr(plainStart, i - plainStart), current());
            open.push_back(tag->second);
            i += tag->first;
            plainStart = i;
        } else if (!open.empty() && StartsWithNoCase(rest, CLOSE)) {
            // Stored before the pop, because this text still belongs to the colour being closed.
            Append(result.runs, source.substr(plainStart, i - plainStart), current());
            open.pop_back();
            i += CLOSE.size();
            plainStart = i;
        } else {
            ++i;
        }
    }
    // The text after the last tag; a colour still on the stack applies to it.
    Append(result.runs, source.substr(plainStart), current());
    return result;
}

} // namespace Engine::UI
