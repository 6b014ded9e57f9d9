#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Engine {

// The JSON reading kit every data-file loader uses. A document is parsed only after its size and its
// nesting depth have been checked, so that no hostile file can exhaust memory or the stack: not while
// parsing, not while its values are copied, shown in an error line or destroyed. Every problem is reported
// in one style, "source:line:column: place: expected what", where place is the field's path in the file
// ("DressupDatas[2].AllCostumesData[0].HideSlots"; left out for the top of the file).

struct JsonLimits {
    size_t maxBytes = size_t{16} * 1024 * 1024;
    // Levels of objects and arrays; our files use fewer than ten.
    size_t maxDepth = 64;
};

// A value that is not what the loader expected: thrown by the readers below, turned into one error line
// by JsonDocument::Read. `place` is the field's path, empty for the top of the file.
struct JsonError : std::runtime_error {
    JsonError(std::string place_, std::string expected_)
        : std::runtime_error((place_.empty() ? std::string() : place_ + ": ") + "expected " + expected_),
          place(std::move(place_)), expected(std::move(expected_)) {}
    std::string place;
    std::string expected;
};

class JsonDocument {
public:
    // None when the text is too large, nested too deeply or no valid JSON; *error then says
    // "source:line:column: expected ..." (no trailing full stop, so that a loader may add its consequence).
    static std::optional<JsonDocument> Parse(std::string_view text, std::string source, const JsonLimits& limits = {},
                                             std::string* error = nullptr);
    // The same for a whole file; the source is the path.
    static std::optional<JsonDocument> Load(const std::string& path, const JsonLimits& limits = {},
                                            std::string* error = nullptr);

    const nlohmann::json& Root() const { return m_Root; }
    const std::string& Source() const { return m_Source; }

    // "source:line:column: place: expected X", at the value the place names (as far as it can be found).
    std::string Describe(const JsonError& problem) const;

    // Runs `read` over the root. A JsonError it throws (or any other exception) becomes *error in the
    // style above and the answer is false.
    bool Read(const std::function<void(const nlohmann::json& root)>& read, std::string* error = nullptr) const;

    // Byte offset of the value at `place` in the text; the deepest part of the path that exists.
    size_t OffsetOf(std::string_view place) const;

private:
    JsonDocument(std::string source, std::string text, nlohmann::json root)
        : m_Source(std::move(source)), m_Text(std::move(text)), m_Root(std::move(root)) {}

    std::string m_Source;
    std::string m_Text;
    nlohmann::json m_Root;
};

// Typed reads of values at named places; each throws JsonError(place, what was expected).
struct JsonRead {
    static std::string At(const std::string& place, std::string_view key) {
        return place.empty() ? std::string(key) : place + "." + std::string(key);
    }
    static std::string At(const std::string& place, size_t index) { return place + "[" + std::to_string(index) + "]"; }

    // A short, printable excerpt of a value for "found ..." parts of a message: scalars as JSON (cut to
    // maxChars), containers as "[...]" or "{...}" (never walked into).
    static std::string Excerpt(const nlohmann::json& value, size_t maxChars = 40);
    // Text cut to maxChars with control bytes and bytes outside ASCII shown as '?', for log lines.
    static std::string Printable(std::string_view text, size_t maxChars = 160);

    static const nlohmann::json& Object(const nlohmann::json& value, const std::string& place);
    static const nlohmann::json& Array(const nlohmann::json& value, const std::string& place,
                                       size_t maxItems = static_cast<size_t>(-1));
    // A member of an object (the object itself must be one); Member throws when it is missing.
    static const nlohmann::json& Member(const nlohmann::json& object, std::string_view key, const std::string& place);
    static const nlohmann::json* OptionalMember(const nlohmann::json& object, std::string_view key,
                                                const std::string& place);

    static std::string Text(const nlohmann::json& value, const std::string& place);
    static bool Flag(const nlohmann::json& value, const std::string& place);
    // A finite number from low to high.
    static double Number(const nlohmann::json& value, const std::string& place, double low = -1e6, double high = 1e6);
    // A whole number from low to high.
    static long long Integer(const nlohmann::json& value, const std::string& place, long long low, long long high);
    // "RRGGBB" or "RRGGBBAA" hex digits.
    static Color Colour(const nlohmann::json& value, const std::string& place);
    static std::optional<Color> ParseColour(std::string_view hex);
    static std::vector<std::string> TextList(const nlohmann::json& value, const std::string& place);
    // Every text anywhere in the value (members and lists, at any depth) that ends in `suffix`, each once: e.g.
    // the pictures (".png") a data file names, to decode them ahead.
    static std::vector<std::string> TextsEndingWith(const nlohmann::json& value, std::string_view suffix);

    // An enumerator written by name: `lookup` answers the value of a name, or none; `what` names the kind
    // for the message ("a CostumeType name").
    template <typename E, typename Lookup>
    static E Named(const nlohmann::json& value, const std::string& place, Lookup&& lookup, const std::string& what) {
        const std::string name = Text(value, place);
        if (std::optional<E> found = lookup(std::string_view(name))) return *found;
        throw JsonError(place, what + ", not " + Excerpt(value));
    }
    // The same from a table of {name, value} pairs; the message lists the names.
    template <typename E>
    static E Named(const nlohmann::json& value, const std::string& place,
                   std::initializer_list<std::pair<std::string_view, E>> names) {
        std::string listed;
        size_t i = 0;
        for (const auto& [name, e] : names) listed += (i++ == 0 ? "" : i == names.size() ? " or " : ", ") + Quote(name);
        return Named<E>(
            value, place,
            [&](std::string_view text) -> std::optional<E> {
                for (const auto& [name, e] : names)
                    if (name == text) return e;
                return std::nullopt;
            },
            listed);
    }

private:
    static std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }
};

} // namespace Engine
