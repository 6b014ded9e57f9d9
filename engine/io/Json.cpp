/*
 * Checks text for size and nesting, parses it with nlohmann::json, and reads typed values out of
 * the result. Parse keeps the source text beside the parsed tree because the tree holds no
 * positions. A reader in JsonRead throws JsonError with a field path; JsonDocument::Read catches
 * it, and Describe has OffsetOf walk that path through the kept text with a Locator. Read thus
 * works out a line and column only after a failure.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <cmath>

#include "engine/io/SafeFile.h"
#include "engine/io/TextPosition.h"

namespace Engine {

namespace {

using nlohmann::json;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Offset of the first bracket that opens more than maxDepth levels, outside strings; none when the text
// stays within. One pass, no recursion: it runs before the parser sees the text.
std::optional<size_t> TooDeep(std::string_view text, size_t maxDepth) {
    // Brackets are counted without matching their kinds; mismatched pairs are left for the parser
    // to reject. With maxDepth 2, "[[[" reaches depth 3 at offset 2 and gives 2, while "[[],[]]"
    // drops back to 1 between the inner lists and passes.
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// nlohmann's messages read "[json.exception.parse_error.101] parse error at line 1, column 2: <detail>";
// the place is given separately.
std::string SyntaxDetail(const std::string& what) {
    const size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// A cursor over the text that finds where a value of a well-formed document starts. Iterative, so that it
// is safe on any text; it is used only to put a line and column on a problem found after parsing.
class Locator {
public:
    explicit Locator(std::string_view text) : m_Text(text) {}

    size_t SkipSpace(size_t i) const {
        while (i < m_Text.size() && IsSpace(m_Text[i])) ++i;
        return i;
    }
    // From an opening quote to just past the closing one; the raw content goes to *content.
    size_t SkipString(size_t i, std::string* content = nullptr) const {
        // An escape advances two characters, so j can end one past the text when it stops after a
        // backslash; the std::min calls bring it back.
        size_t j = i + 1;
        while (j < m_Text.size() && m_Text[j] != '"') j += m_Text[j] == '\\' ? 2 : 1;
        if (content) *content = std::string(m_Text.substr(i + 1, std::min(j, m_Text.size()) - i - 1));
        return std::min(j + 1, m_Text.size());
    }
    // Offset just past the value at i. Scalars run until whitespace, a comma or a closing bracket;
    // containers run until their own depth returns to zero, so from offset 0 of "[[1],2],3" the
    // answer is 7.
    size_t SkipValue(size_t i) const {
        if (i >= m_Text.size()) return i;
        if (m_Text[i] == '"') return SkipString(i);
        if (m_Text[i] != '[' && m_Text[i] != '{') {
            while (i < m_Text.size() && !IsSpace(m_Text[i]) && m_Text[i] != ',' && m_Text[i] != ']' && m_Text[i] != '}')
                ++i;
            return i;
        }
        size_t depth = 0;
        for (; i < m_Text.size(); ++i) {
            const char c = m_Text[i];
            if (c == '"') {
                // One less than the offset past the closing quote, because the loop's ++i follows.
                i = SkipString(i) - 1;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && --depth == 0) {
                return i + 1;
            }
        }
        return i;
    }
    // The value of member `key` of the object at i, or none.
    std::optional<size_t> Member(size_t i, const std::string& key) const {
        if (i >= m_Text.size() || m_Text[i] != '{') return std::nullopt;
        std::optional<size_t> found;
        i = SkipSpace(i + 1);
        while (i < m_Text.size() && m_Text[i] == '"') {
            std::string name;
            // The name is the raw text between the quotes, so a key the file writes with escapes
            // is not matched and the search for a place ends at the enclosing object.
            i = SkipSpace(SkipString(i, &name));
            if (i >= m_Text.size() || m_Text[i] != ':') return found;
            i = SkipSpace(i + 1);
            if (name == key) found = i; // the last of duplicate keys is the one parsed
            i = SkipSpace(SkipValue(i));
            if (i >= m_Text.size() || m_Text[i] != ',') break;
            i = SkipSpace(i + 1);
        }
        return found;
    }
    // Start of list item `index`, counted from 0, found by stepping over the values before it;
    // none when the list is shorter. For "[5, 6]", index 1 gives 4 and index 2 gives none.
    std::optional<size_t> Element(size_t i, size_t index) const {
        if (i >= m_Text.size() || m_Text[i] != '[') return std::nullopt;
        i = SkipSpace(i + 1);
        for (size_t k = 0; k < index; ++k) {
            i = SkipSpace(SkipValue(i));
            if (i >= m_Text.size() || m_Text[i] != ',') return std::nullopt;
            i = SkipSpace(i + 1);
        }
        if (i >= m_Text.size() || m_Text[i] == ']') return std::nullopt;
        return i;
    }

private:
    std::string_view m_Text;
};

} // namespace

// The size check comes before the scan and the scan before the parser, so neither does work on
// text already refused. On success the text is copied into the document, so the caller's view need
// not outlive the call.
std::optional<JsonDocument> JsonDocument::Parse(std::string_view text, std::string source, const JsonLimits& limits,
                                                std::string* error) {
    auto fail = [&](const std::string& message) -> std::optional<JsonDocument> {
        if (error) *error = message;
        return std::nullopt;
    };
    if (text.size() > limits.maxBytes)
        return fail(source + ": expected at most " + std::to_string(limits.maxBytes) + " bytes, found " +
                    std::to_string(text.size()));
    if (const auto deep = TooDeep(text, limits.maxDepth))
        return fail(SourcePosition(source, text, *deep) + ": expected at most " + std::to_string(limits.maxDepth) +
                    " levels of nested lists and objects");
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // nlohmann counts e.byte from 1, while SourcePosition takes an offset from 0; a byte of 0
        // stays 0 rather than wrapping below it.
        return fail(SourcePosition(source, text, e.byte > 0 ? e.byte - 1 : 0) + ": expected valid JSON (" +
                    JsonRead::Printable(SyntaxDetail(e.what())) + ")");
    } catch (const json::exception& e) {
        // Errors other than syntax, such as a number too large for a double, carry no byte, so the
        // source stands alone.
        return fail(source + ": expected valid JSON (" + JsonRead::Printable(e.what()) + ")");
    }
    return JsonDocument(std::move(source), std::string(text), std::move(root));
}

std::optional<JsonDocument> JsonDocument::Load(const std::string& path, const JsonLimits& limits, std::string* error) {
    std::string problem;
    const auto bytes = ReadWholeFile(path, &problem, limits.maxBytes);
    if (!bytes) {
        if (error)
            *error = path + ": expected a readable file of at most " + std::to_string(limits.maxBytes) + " bytes (" +
                     problem + ")";
        return std::nullopt;
    }
    return Parse(AsText(*bytes), path, limits, error);
}

// Follows the path step by step: "[n]" goes through Locator::Element, other parts through
// Locator::Member. For "A[1].B" in {"A":[{},{"B":7}]} the offset moves from 0 to 5, 9 and 14. A
// step that finds nothing leaves the offset at the last value reached, so "A[1].C" answers 9.
size_t JsonDocument::OffsetOf(std::string_view place) const {
    const Locator locator(m_Text);
    size_t at = locator.SkipSpace(0);
    size_t i = 0;
    while (i < place.size()) {
        std::optional<size_t> next;
        if (place[i] == '[') {
            const size_t close = place.find(']', i);
            if (close == std::string_view::npos) break;
            size_t index = 0;
            for (size_t k = i + 1; k < close; ++k) {
                if (place[k] < '0' || place[k] > '9') return at;
                index = index * 10 + static_cast<size_t>(place[k] - '0');
            }
            next = locator.Element(at, index);
            i = close + 1;
        } else {
            if (place[i] == '.') ++i;
            // npos is the largest size_t, so the smaller result is the nearest separator, or npos
            // when the key runs to the end. A key that itself contains a dot or an opening bracket
            // is split here.
            const size_t end = std::min(place.find('.', i), place.find('[', i));
            next =
                locator.Member(at, std::string(place.substr(i, end == std::string_view::npos ? place.npos : end - i)));
            i = end == std::string_view::npos ? place.size() : end;
        }
        if (!next) break;
        at = *next;
    }
    return at;
}

std::string JsonDocument::Describe(const JsonError& problem) const {
    return SourcePosition(m_Source, m_Text, OffsetOf(problem.place)) + ": " + problem.what();
}

bool JsonDocument::Read(const std::function<void(const nlohmann::json& root)>& read, std::string* error) const {
    // The JsonError handler must stay first: a JsonError is a std::exception too, and the general
    // handler reports the top of the file in place of the field.
    try {
        read(m_Root);
        return true;
    } catch (const JsonError& problem) {
        if (error) *error = Describe(problem);
    } catch (const std::exception& other) {
        if (error) *error = Describe(JsonError("", "a readable file (" + JsonRead::Printable(other.what()) + ")"));
    }
    return false;
}

std::string JsonRead::Printable(std::string_view text, size_t maxChars) {
    std::string shown;
    for (const char c : text.substr(0, std::min(text.size(), maxChars))) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > maxChars) shown += "...";
    return shown;
}

std::string JsonRead::Excerpt(const json& value, size_t maxChars) {
    if (value.is_array()) return value.empty() ? "[]" : "[...]";
    if (value.is_object()) return value.empty() ? "{}" : "{...}";
    if (value.is_string()) {
        // A cut by bytes can split a UTF-8 sequence, on which a strict dump would throw; the
        // replace handler substitutes the broken part.
        const std::string& text = value.get_ref<const std::string&>();
        // Cut before escaping so that a huge text costs no more than its excerpt.
        const std::string dumped =
            json(text.substr(0, std::min(text.size(), maxChars))).dump(-1, ' ', true, json::error_handler_t::replace);
        return Printable(dumped, maxChars + 2) + (text.size() > maxChars ? "..." : "");
    }
    return Printable(value.dump(), maxChars);
}

const json& JsonRead::Object(const json& value, const std::string& place) {
    if (!value.is_object()) throw JsonError(place, "an object, found " + Excerpt(value));
    return value;
}

const json& JsonRead::Array(const json& value, const std::string& place, size_t maxItems) {
    if (!value.is_array()) throw JsonError(place, "a list, found " + Excerpt(value));
    if (value.size() > maxItems) throw JsonError(place, "a list of at most " + std::to_string(maxItems) + " items");
    return value;
}

// Gives nullptr just for an absent key: a member written as null yields a pointer to a JSON null,
// which the typed readers then refuse. The pointer leads into `object` and is valid no longer than
// it.
const json* JsonRead::OptionalMember(const json& object, std::string_view key, const std::string& place) {
    Object(object, place);
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const json& JsonRead::Member(const json& object, std::string_view key, const std::string& place) {
    if (const json* member = OptionalMember(object, key, place)) return *member;
    throw JsonError(At(place, key), "a value (it is missing)");
}

std::string JsonRead::Text(const json& value, const std::string& place) {
    if (!value.is_string()) throw JsonError(place, "a text, found " + Excerpt(value));
    return value.get<std::string>();
}

bool JsonRead::Flag(const json& value, const std::string& place) {
    if (!value.is_boolean()) throw JsonError(place, "true or false, found " + Excerpt(value));
    return value.get<bool>();
}

namespace {
// "1000000" rather than "1000000.000000".
std::string Shown(double number) {
    json value = number;
    // The 1e15 bound keeps the cast inside long long and also keeps out infinities, which equal
    // their own floor.
    if (number == std::floor(number) && std::fabs(number) < 1e15) value = static_cast<long long>(number);
    return value.dump();
}
} // namespace

double JsonRead::Number(const json& value, const std::string& place, double low, double high) {
    if (!value.is_number()) throw JsonError(place, "a number, found " + Excerpt(value));
    const double number = value.get<double>();
    // Finiteness needs its own test because a NaN would pass both range comparisons.
    if (!std::isfinite(number) || number < low || number > high)
        throw JsonError(place, "a number from " + Shown(low) + " to " + Shown(high) + ", found " + Excerpt(value));
    return number;
}

long long JsonRead::Integer(const json& value, const std::string& place, long long low, long long high) {
    const std::string range = " from " + std::to_string(low) + " to " + std::to_string(high);
    // The parser stores whole numbers without a minus sign as unsigned, so they are compared
    // before the cast: 18446744073709551615 cast first would read as -1. A number written as 3.0
    // is stored as floating point, matches neither branch and is refused.
    if (value.is_number_unsigned()) {
        if (value.get<unsigned long long>() <= static_cast<unsigned long long>(std::max(high, 0LL)))
            if (const auto v = static_cast<long long>(value.get<unsigned long long>()); v >= low) return v;
    } else if (value.is_number_integer()) {
        const long long v = value.get<long long>();
        if (v >= low && v <= high) return v;
    }
    throw JsonError(place, "a whole number" + range + ", found " + Excerpt(value));
}

// Each pair of digits becomes one channel from 0 to 1, and alpha stays 1 when six digits are
// given: "FF8000" gives 1, 128/255 (about 0.502), 0 and 1.
std::optional<Color> JsonRead::ParseColour(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const int high = digit(hex[2 * i]), low = digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color JsonRead::Colour(const json& value, const std::string& place) {
    if (value.is_string())
        if (const auto colour = ParseColour(value.get_ref<const std::string&>())) return *colour;
    throw JsonError(place, "a colour \"RRGGBB\" or \"RRGGBBAA\", found " + Excerpt(value));
}

std::vector<std::string> JsonRead::TextList(const json& value, const std::string& place) {
    // The items are all checked before the first is copied, so the get calls below cannot meet
    // another type. An empty list passes and gives an empty result.
    if (!value.is_array() || !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); }))
        throw JsonError(place, "a list of texts, found " + Excerpt(value));
    std::vector<std::string> texts;
    texts.reserve(value.size());
    for (const json& item : value) texts.push_back(item.get<std::string>());
    return texts;
}

std::vector<std::string> JsonRead::TextsEndingWith(const json& value, std::string_view suffix) {
    std::vector<std::string> texts;
    // Depth-first with a list of its own: a parsed document is depth-limited already, but this needs no stack.
    std::vector<const json*> pending{&value};
    while (!pending.empty()) {
        const json* item = pending.back();
        pending.pop_back();
        if (item->is_string()) {
            const std::string& text = item->get_ref<const std::string&>();
            if (text.ends_with(suffix) && std::find(texts.begin(), texts.end(), text) == texts.end())
                texts.push_back(text);
        } else if (item->is_structured()) {
            // Children go in backwards so that the stack hands them out in order: for ["a.png",
            // ["b.png"], "a.png"] and ".png" the result is a.png, b.png. Object members come in
            // nlohmann's key order, not the file's.
            for (auto child = item->rbegin(); child != item->rend(); ++child) pending.push_back(&*child);
        }
    }
    return texts;
}

} // namespace Engine
