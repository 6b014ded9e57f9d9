/*
 * Reads a JSON layout file and answers typed values from it, falling back to the caller's value
 * when a field cannot be used. Load reads the bytes and FromText parses them into a document that
 * sections and list items then share. Each LayoutFile is a view: a pointer to one object in that
 * document plus its path for messages. The value getters go through ReadField, which finds the
 * field, runs a reader that throws JsonError on a bad value, and turns that error into one warning
 * and the fallback. A null node stands for "nothing here" and makes the getters answer quietly.
 */
#include "engine/io/LayoutFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"
#include "engine/io/LayoutRanges.h"
#include "engine/io/SafeFile.h"

namespace Engine {

namespace {
// A layout is a few kilobytes; anything near these limits is not a layout.
constexpr JsonLimits LAYOUT_LIMITS{size_t{4} << 20, 32};

// The range is looked up by the field's own name, while place may point deeper. For the second
// number of "Position", key is "Position" and place ends in "Position[1]", so list elements share
// the range of their list.
double RangedNumber(const nlohmann::json& value, const std::string& place, std::string_view key) {
    const LayoutRanges::Range range = LayoutRanges::ForField(key);
    return JsonRead::Number(value, place, range.low, range.high);
}

// The limit counts bytes, not characters, so text outside ASCII reaches it sooner.
std::string BoundedText(const nlohmann::json& value, const std::string& place) {
    std::string text = JsonRead::Text(value, place);
    if (text.size() > LayoutRanges::MAX_TEXT_BYTES)
        throw JsonError(place, "a text of at most " + std::to_string(LayoutRanges::MAX_TEXT_BYTES) + " bytes, found " +
                                   std::to_string(text.size()) + " bytes");
    return text;
}

// The item count is checked before any caller walks or copies the list. The answer is the same
// reference that came in, so it lives as long as the document.
const nlohmann::json& BoundedList(const nlohmann::json& value, const std::string& place, const char* expected) {
    if (!value.is_array()) throw JsonError(place, std::string(expected) + ", found " + JsonRead::Excerpt(value));
    if (value.size() > LayoutRanges::MAX_LIST_ITEMS)
        throw JsonError(place, std::string(expected) + " of at most " + std::to_string(LayoutRanges::MAX_LIST_ITEMS) +
                                   " items, found " + std::to_string(value.size()));
    return value;
}
} // namespace

// Section nodes point into this document, so it must not be changed or replaced once a LayoutFile
// holds a node. The views keep it as a pointer to const for that reason.
struct LayoutFile::Shared {
    std::string name;
    std::optional<JsonDocument> document; // none for a missing or unreadable file
};

LayoutFile::LayoutFile() = default;
LayoutFile::~LayoutFile() = default;
LayoutFile::LayoutFile(const LayoutFile&) = default;
LayoutFile& LayoutFile::operator=(const LayoutFile&) = default;

// The node must be null or lie inside the document of `file`; holding the shared pointer beside it
// keeps the node valid after the LayoutFile it came from is gone.
LayoutFile::LayoutFile(std::shared_ptr<const Shared> file, const nlohmann::json* node, std::string place)
    : m_File(std::move(file)), m_Node(node), m_Place(std::move(place)) {}

// The byte limit is handed to the read as well as to the parser, so an oversized file is refused
// before parsing. A failed read still yields an object that knows its file name, with a null node.
LayoutFile LayoutFile::Load(const std::string& relativePath) {
    std::string error;
    auto bytes = ReadWholeFile(AssetFolder::Resolve(relativePath), &error, LAYOUT_LIMITS.maxBytes);
    if (!bytes) {
        Log::Warning("Layout " + relativePath + ": expected a readable file (" + error +
                     "); using the built-in layout");
        auto shared = std::make_shared<Shared>();
        shared->name = relativePath;
        return LayoutFile(std::move(shared), nullptr, "");
    }
    return FromText(relativePath, AsText(*bytes));
}

LayoutFile LayoutFile::FromText(const std::string& name, std::string_view text) {
    auto shared = std::make_shared<Shared>();
    shared->name = name;
    std::string error;
    shared->document = JsonDocument::Parse(text, name, LAYOUT_LIMITS, &error);
    // Valid JSON such as a bare list parses but has no fields to look up, so it is treated like a
    // broken file. The message is built before the reset because Describe needs the document.
    if (shared->document && !shared->document->Root().is_object()) {
        error = shared->document->Describe(JsonError("", "an object"));
        shared->document.reset();
    }
    if (!shared->document) {
        Log::Warning("Layout " + error + "; using the built-in layout");
        return LayoutFile(std::move(shared), nullptr, "");
    }
    // Taken before `shared` is moved away. Moving the pointer hands over ownership but leaves the
    // document where it is, so the address stays good.
    const nlohmann::json* root = &shared->document->Root();
    return LayoutFile(std::move(shared), root, "");
}

const std::string& LayoutFile::FileName() const {
    static const std::string none = "(no layout)";
    return m_File ? m_File->name : none;
}

bool LayoutFile::Has(std::string_view key) const { return m_Node && m_Node->is_object() && m_Node->contains(key); }

void LayoutFile::Complain(std::string_view key, const char* expected) const {
    Complain(JsonError(JsonRead::At(m_Place, key), expected));
}

// With a document the message carries line and column; without one it falls back to the file name
// and the error's own text. `consequence` tells the reader of the log what happens instead.
void LayoutFile::Complain(const JsonError& problem, const char* consequence) const {
    const std::string where =
        m_File && m_File->document ? m_File->document->Describe(problem) : FileName() + ": " + problem.what();
    Log::Warning("Layout " + where + "; " + consequence);
}

// `read` gets the value and its full path and must report a bad value by throwing JsonError, as
// other exceptions pass through. An absent field has already been reported by Field, so it is not
// logged twice.
template <typename T, typename Reader>
T LayoutFile::ReadField(std::string_view key, const char* expected, T fallback, Reader read) const {
    const nlohmann::json* value = Field(key, expected);
    if (!value) return fallback;
    try {
        return read(*value, JsonRead::At(m_Place, key));
    } catch (const JsonError& problem) {
        Complain(problem);
        return fallback;
    }
}

const nlohmann::json* LayoutFile::Field(std::string_view key, const char* expected, bool optional) const {
    // A missing file was reported once when it was read; its fields are not reported again.
    if (!m_Node) return nullptr;
    // A non-null node is an object: FromText, Section and List each check that before building a
    // view. The key lookup relies on it.
    auto it = m_Node->find(key);
    if (it == m_Node->end()) {
        if (!optional) Complain(key, expected);
        return nullptr;
    }
    return &*it;
}

// A missing or wrong section comes back with a null node but keeps its file and path. Reads inside
// it then answer their fallbacks without logging, so one absent section costs at most one line
// instead of one for each field.
LayoutFile LayoutFile::Section(std::string_view key, bool optional) const {
    const nlohmann::json* value = Field(key, "an object", optional);
    if (value && !value->is_object()) {
        Complain(key, "an object");
        value = nullptr;
    }
    return LayoutFile(m_File, value, JsonRead::At(m_Place, key));
}

// Bad items are dropped one by one, while a value that is no list gives an empty result. Places
// keep the index in the file: if item 1 of three is a number, the result holds two sections,
// placed at [0] and [2].
std::vector<LayoutFile> LayoutFile::List(std::string_view key, bool optional) const {
    std::vector<LayoutFile> items;
    const nlohmann::json* value = Field(key, "a list of objects", optional);
    if (!value) return items;
    if (!value->is_array()) {
        Complain(key, "a list of objects");
        return items;
    }
    const std::string place = JsonRead::At(m_Place, key);
    // Each item becomes objects of the scene: a list of thousands is no layout.
    const size_t count = std::min(value->size(), LayoutRanges::MAX_OBJECTS);
    // A list that is too long is shortened, not refused, so the message replaces the usual
    // consequence.
    if (count < value->size())
        Complain(JsonError(place, "a list of at most " + std::to_string(LayoutRanges::MAX_OBJECTS) +
                                      " objects, found " + std::to_string(value->size())),
                 "using the first ones");
    for (size_t i = 0; i < count; ++i) {
        const nlohmann::json& item = (*value)[i];
        const std::string itemPlace = JsonRead::At(place, i);
        if (!item.is_object()) {
            Complain(JsonError(itemPlace, "an object, found " + JsonRead::Excerpt(item)), "left out");
            continue;
        }
        // `item` refers to the element inside the shared document, so its address outlives this
        // loop.
        items.push_back(LayoutFile(m_File, &item, itemPlace));
    }
    return items;
}

float LayoutFile::Number(std::string_view key, float fallback) const {
    return ReadField(key, "a number", fallback, [key](const nlohmann::json& value, const std::string& place) {
        return static_cast<float>(RangedNumber(value, place, key));
    });
}

// The range ends lose any fraction in the cast, so a high of 7.5 admits 7 at most. The range of a
// field read here has to fit an int, because the checked value is narrowed to one.
int LayoutFile::Integer(std::string_view key, int fallback) const {
    return ReadField(key, "a whole number", fallback, [key](const nlohmann::json& value, const std::string& place) {
        const LayoutRanges::Range range = LayoutRanges::ForField(key);
        return static_cast<int>(
            JsonRead::Integer(value, place, static_cast<long long>(range.low), static_cast<long long>(range.high)));
    });
}

bool LayoutFile::Flag(std::string_view key, bool fallback) const {
    return ReadField(key, "true or false", fallback, JsonRead::Flag);
}

std::string LayoutFile::Text(std::string_view key, const std::string& fallback) const {
    return ReadField(key, "a text", fallback, BoundedText);
}

namespace {
// A list of 2 to `most` numbers, each in the range of the field `key`.
std::vector<float> Numbers(const nlohmann::json& value, const std::string& place, std::string_view key, size_t most,
                           const char* expected) {
    // The lower bound of two lets the callers index the first two numbers without a check of their
    // own.
    if (!value.is_array() || value.size() < 2 || value.size() > most)
        throw JsonError(place, std::string(expected) + ", found " + JsonRead::Excerpt(value));
    std::vector<float> numbers;
    // One bad element throws out of the whole read, so a point is never half from the file and
    // half from the fallback.
    for (size_t i = 0; i < value.size(); ++i)
        numbers.push_back(static_cast<float>(RangedNumber(value[i], JsonRead::At(place, i), key)));
    return numbers;
}
} // namespace

Vector2 LayoutFile::Point(std::string_view key, Vector2 fallback) const {
    return ReadField(key, "[x, y]", fallback, [key](const nlohmann::json& value, const std::string& place) {
        const std::vector<float> n = Numbers(value, place, key, 2, "[x, y]");
        return Vector2{n[0], n[1]};
    });
}

// For a fallback of (1, 2, 5), the file's [3, 4] gives (3, 4, 5) and [3, 4, 6] gives (3, 4, 6).
// Capturing by reference is fine here because ReadField runs the reader before this call returns.
Vector3 LayoutFile::Point3(std::string_view key, Vector3 fallback) const {
    return ReadField(key, "[x, y, z]", fallback, [&](const nlohmann::json& value, const std::string& place) {
        const std::vector<float> n = Numbers(value, place, key, 3, "[x, y] or [x, y, z]");
        return Vector3{n[0], n[1], n.size() == 3 ? n[2] : fallback.z};
    });
}

Color LayoutFile::Colour(std::string_view key, Color fallback) const {
    return ReadField(key, "a colour \"RRGGBB\" or \"RRGGBBAA\"", fallback, JsonRead::Colour);
}

std::vector<std::string> LayoutFile::TextList(std::string_view key, const std::vector<std::string>& fallback) const {
    return ReadField(key, "a list of texts", fallback, [](const nlohmann::json& value, const std::string& place) {
        // The item count is checked before the texts are copied. The loop below then checks each
        // length, and one text over the limit refuses the whole list, naming its index.
        std::vector<std::string> texts = JsonRead::TextList(BoundedList(value, place, "a list of texts"), place);
        for (size_t i = 0; i < texts.size(); ++i) BoundedText(value[i], JsonRead::At(place, i));
        return texts;
    });
}

std::vector<float> LayoutFile::NumberList(std::string_view key, const std::vector<float>& fallback) const {
    return ReadField(key, "a list of numbers", fallback, [key](const nlohmann::json& value, const std::string& place) {
        // There is no lower bound on the count, so an empty list in the file is a valid value and
        // answers an empty vector, not the fallback.
        const nlohmann::json& list = BoundedList(value, place, "a list of numbers");
        std::vector<float> numbers;
        for (size_t i = 0; i < list.size(); ++i)
            numbers.push_back(static_cast<float>(RangedNumber(list[i], JsonRead::At(place, i), key)));
        return numbers;
    });
}

} // namespace Engine
