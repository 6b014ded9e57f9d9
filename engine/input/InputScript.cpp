/*
 * Turns script text into a list of actions, or into the first error found together with its line.
 * LoadFile reads a file and hands the text to Parse, which takes it line by line: cut the comment,
 * split into words, check the command and its argument count against a table, convert the numbers,
 * fill one action. An error drops the actions gathered so far, so a caller gets a whole script or
 * none.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/Excerpt.h"
#include "engine/io/SafeFile.h"

namespace Engine {

namespace {
// Newline is left out because Parse has already cut the text there; '\r' is in, so files with CRLF
// line ends read the same.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the same characters, as the helpers below do, so the result lives only as
// long as the text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Cuts a comment: '#' at the start or after a blank, so "shots/a#1.png" keeps its '#'.
std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1]))) return line.substr(0, i);
    return line;
}

// Runs of blanks count as one separator, so no word is empty; a blank input gives an empty list.
std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !IsBlank(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// The whole word has to be a number: "12px" fails because the scan stops early, and "inf" parses
// but is not finite. A leading '+' is refused by from_chars, while "-3" and "1e3" pass.
std::optional<double> Number(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The argument count leaves out the command itself; the form is quoted in error messages.
struct Usage {
    std::string_view command;
    size_t arguments;
    const char* form;
};
// "screenshot" is absent because Parse handles it before the lookup. A new command needs an entry
// here and its own branch in Parse, where the last else takes whatever remains as a drag.
constexpr Usage USAGES[] = {
    {"wait", 1, "wait S"}, {"down", 2, "down X Y"},           {"move", 2, "move X Y"}, {"up", 0, "up"},
    {"tap", 2, "tap X Y"}, {"drag", 5, "drag X1 Y1 X2 Y2 S"}, {"key", 1, "key back"},
};
} // namespace

std::string InputScriptError::ToString() const {
    std::ostringstream out;
    out << source;
    if (line > 0) out << ':' << line;
    out << ": " << message;
    return out.str();
}

InputScriptParseResult InputScript::Parse(std::string_view text, std::string source) {
    InputScript script;
    int lineNumber = 0;
    // Reads lineNumber by reference, so the error carries the line being parsed at the time of the
    // call.
    const auto fail = [&](std::string message) {
        return InputScriptParseResult{std::nullopt, {source, lineNumber, std::move(message)}};
    };
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // A last line without a newline takes all the remaining text, and the emptied view ends
        // the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        const std::string_view line = Trim(StripComment(raw));
        // Past this check the line starts with a non-blank character, so words[0] exists and
        // stands at the very start of the line.
        if (line.empty()) continue;
        const std::vector<std::string_view> words = Split(line);
        const std::string_view command = words[0];
        InputScriptAction action;
        action.line = lineNumber;

        // Uses the rest of the line instead of the split words, so a file name may contain blanks:
        // "screenshot my menu.png" gives "my menu.png".
        if (command == "screenshot") {
            action.kind = InputScriptAction::Kind::Screenshot;
            action.file = std::string(Trim(line.substr(command.size())));
            if (action.file.empty()) return fail("'screenshot' needs a file name: screenshot FILE");
            script.m_Actions.push_back(std::move(action));
            continue;
        }
        const Usage* usage = nullptr;
        for (const Usage& u : USAGES)
            if (u.command == command) usage = &u;
        if (!usage) {
            return fail("unknown action '" + Excerpt(command) +
                        "' (expected wait, down, move, up, tap, drag, key or screenshot)");
        }
        // Once the count matches, the fixed indexes into words and values below are within range.
        if (words.size() - 1 != usage->arguments)
            return fail("'" + std::string(command) + "' takes " + std::to_string(usage->arguments) +
                        " argument(s): " + usage->form);
        if (command == "key") {
            if (words[1] != "back") return fail("unknown key '" + Excerpt(words[1]) + "': key back");
            action.kind = InputScriptAction::Kind::KeyBack;
            script.m_Actions.push_back(std::move(action));
            continue;
        }
        std::vector<double> values;
        for (size_t i = 1; i < words.size(); ++i) {
            const std::optional<double> value = Number(words[i]);
            if (!value) return fail("'" + Excerpt(words[i]) + "' is not a number: " + usage->form);
            // Points and durations are kept as floats; a value no float can hold would become infinite.
            if (std::abs(*value) > std::numeric_limits<float>::max())
                return fail("'" + Excerpt(words[i]) + "' is too large: " + usage->form);
            values.push_back(*value);
        }
        // Reads the pair at i and i + 1. A drag has five values: point(0) is the start, point(2)
        // the end and values[4] the duration.
        const auto point = [&](size_t i) {
            return Vector2{static_cast<float>(values[i]), static_cast<float>(values[i + 1])};
        };
        if (command == "wait") {
            action.kind = InputScriptAction::Kind::Wait;
            action.seconds = values[0];
        } else if (command == "down") {
            action.kind = InputScriptAction::Kind::Down;
            action.from = point(0);
        } else if (command == "move") {
            action.kind = InputScriptAction::Kind::Move;
            action.from = point(0);
        } else if (command == "up") {
            action.kind = InputScriptAction::Kind::Up;
        } else if (command == "tap") {
            action.kind = InputScriptAction::Kind::Tap;
            action.from = point(0);
        } else {
            action.kind = InputScriptAction::Kind::Drag;
            action.from = point(0);
            action.to = point(2);
            action.seconds = values[4];
        }
        // Seconds stay 0 for commands without a duration, so one check serves both wait and drag;
        // zero itself is allowed.
        if (action.seconds < 0) return fail("a duration cannot be negative: " + std::string(usage->form));
        script.m_Actions.push_back(std::move(action));
    }
    return {std::move(script), {}};
}

InputScriptParseResult InputScript::LoadFile(const std::string& path) {
    std::string error;
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, &error, MAX_FILE_BYTES);
    if (!bytes) return {std::nullopt, {path, 0, "cannot read the script: " + error}};
    return Parse(AsText(*bytes), path);
}

} // namespace Engine
