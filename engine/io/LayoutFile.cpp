#include "engine/io/LayoutFile.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/SafeFile.h"
#include "engine/io/TextPosition.h"

namespace Engine {

namespace {
// A layout is a few kilobytes; anything near these limits is not a layout.
constexpr size_t MAX_LAYOUT_BYTES = size_t{4} << 20;
constexpr int MAX_LAYOUT_DEPTH = 32;

// Offset of the first bracket that nests deeper than `limit`, outside strings; npos when none does. Checked
// before parsing so that no recursion ever meets a deeply nested value.
size_t TooDeepAt(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string Join(const std::string& place, std::string_view key) {
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}
} // namespace

struct LayoutFile::Shared {
    std::string name;
    nlohmann::json root;
};

LayoutFile::LayoutFile() = default;
LayoutFile::~LayoutFile() = default;
LayoutFile::LayoutFile(const LayoutFile&) = default;
LayoutFile& LayoutFile::operator=(const LayoutFile&) = default;

LayoutFile::LayoutFile(std::shared_ptr<const Shared> file, const nlohmann::json* node, std::string place)
    : m_File(std::move(file)), m_Node(node), m_Place(std::move(place)) {}

LayoutFile LayoutFile::Load(const std::string& relativePath) {
    std::string error;
    auto bytes = ReadWholeFile(AssetFolder::Resolve(relativePath), &error, MAX_LAYOUT_BYTES);
    if (!bytes) {
        Log::Warning("Layout " + relativePath + ": cannot be read (" + error + "); using the built-in layout");
        auto shared = std::make_shared<Shared>();
        shared->name = relativePath;
        return LayoutFile(std::move(shared), nullptr, "");
    }
    return FromText(relativePath, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

LayoutFile LayoutFile::FromText(const std::string& name, std::string_view text) {
    auto shared = std::make_shared<Shared>();
    shared->name = name;
    auto fail = [&](const std::string& what) {
        Log::Warning("Layout " + name + ": " + what + "; using the built-in layout");
        return LayoutFile(std::move(shared), nullptr, "");
    };
    if (text.size() > MAX_LAYOUT_BYTES) return fail("larger than a layout can be");
    if (size_t at = TooDeepAt(text, MAX_LAYOUT_DEPTH); at != std::string_view::npos)
        return fail(LineAndColumn(text, at) + ": nested deeper than " + std::to_string(MAX_LAYOUT_DEPTH) + " levels");
    try {
        shared->root = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        return fail(LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": not valid JSON");
    }
    if (!shared->root.is_object()) return fail("expected an object at the top");
    const nlohmann::json* root = &shared->root;
    return LayoutFile(std::move(shared), root, "");
}

const std::string& LayoutFile::FileName() const {
    static const std::string none = "(no layout)";
    return m_File ? m_File->name : none;
}

bool LayoutFile::Has(std::string_view key) const {
    return m_Node && m_Node->is_object() && m_Node->contains(key);
}

void LayoutFile::Complain(std::string_view key, const char* expected) const {
    Log::Warning("Layout " + FileName() + ": " + Join(m_Place, key) + ": expected " + expected +
                 "; using the built-in value");
}

const nlohmann::json* LayoutFile::Field(std::string_view key, const char* expected, bool optional) const {
    // A missing file was reported once when it was read; its fields are not reported again.
    if (!m_Node) return nullptr;
    auto it = m_Node->find(key);
    if (it == m_Node->end()) {
        if (!optional) Complain(key, expected);
        return nullptr;
    }
    return &*it;
}

LayoutFile LayoutFile::Section(std::string_view key, bool optional) const {
    const nlohmann::json* value = Field(key, "an object", optional);
    if (value && !value->is_object()) {
        Complain(key, "an object");
        value = nullptr;
    }
    return LayoutFile(m_File, value, Join(m_Place, key));
}

std::vector<LayoutFile> LayoutFile::List(std::string_view key, bool optional) const {
    std::vector<LayoutFile> items;
    const nlohmann::json* value = Field(key, "a list of objects", optional);
    if (!value) return items;
    if (!value->is_array()) {
        Complain(key, "a list of objects");
        return items;
    }
    const std::string place = Join(m_Place, key);
    for (size_t i = 0; i < value->size(); ++i) {
        const nlohmann::json& item = (*value)[i];
        const std::string itemPlace = place + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            Log::Warning("Layout " + FileName() + ": " + itemPlace + ": expected an object; left out");
            continue;
        }
        items.push_back(LayoutFile(m_File, &item, itemPlace));
    }
    return items;
}

float LayoutFile::Number(std::string_view key, float fallback) const {
    const nlohmann::json* value = Field(key, "a number");
    if (!value) return fallback;
    if (!value->is_number() || !std::isfinite(value->get<double>()) ||
        std::fabs(value->get<double>()) > std::numeric_limits<float>::max()) {
        Complain(key, "a number");
        return fallback;
    }
    return value->get<float>();
}

int LayoutFile::Integer(std::string_view key, int fallback) const {
    const nlohmann::json* value = Field(key, "a whole number");
    if (!value) return fallback;
    if (!value->is_number_integer() || value->get<long long>() < std::numeric_limits<int>::min() ||
        value->get<long long>() > std::numeric_limits<int>::max()) {
        Complain(key, "a whole number");
        return fallback;
    }
    return value->get<int>();
}

bool LayoutFile::Flag(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Field(key, "true or false");
    if (!value) return fallback;
    if (!value->is_boolean()) {
        Complain(key, "true or false");
        return fallback;
    }
    return value->get<bool>();
}

std::string LayoutFile::Text(std::string_view key, const std::string& fallback) const {
    const nlohmann::json* value = Field(key, "a text");
    if (!value) return fallback;
    if (!value->is_string()) {
        Complain(key, "a text");
        return fallback;
    }
    return value->get<std::string>();
}

namespace {
// The finite numbers of a list of 2 to `most` numbers, or none.
bool Numbers(const nlohmann::json& value, size_t most, float* out, size_t* count) {
    if (!value.is_array() || value.size() < 2 || value.size() > most) return false;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        const double d = value[i].get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out[i] = static_cast<float>(d);
    }
    *count = value.size();
    return true;
}
} // namespace

Vector2 LayoutFile::Point(std::string_view key, Vector2 fallback) const {
    const nlohmann::json* value = Field(key, "[x, y]");
    if (!value) return fallback;
    float n[2];
    size_t count = 0;
    if (!Numbers(*value, 2, n, &count)) {
        Complain(key, "[x, y]");
        return fallback;
    }
    return {n[0], n[1]};
}

Vector3 LayoutFile::Point3(std::string_view key, Vector3 fallback) const {
    const nlohmann::json* value = Field(key, "[x, y, z]");
    if (!value) return fallback;
    float n[3];
    size_t count = 0;
    if (!Numbers(*value, 3, n, &count)) {
        Complain(key, "[x, y, z]");
        return fallback;
    }
    return {n[0], n[1], count == 3 ? n[2] : fallback.z};
}

Color LayoutFile::Colour(std::string_view key, Color fallback) const {
    const nlohmann::json* value = Field(key, "a colour \"RRGGBB\" or \"RRGGBBAA\"");
    if (!value) return fallback;
    const std::string text = value->is_string() ? value->get<std::string>() : std::string();
    const bool hex = (text.size() == 6 || text.size() == 8) &&
                     text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!hex) {
        Complain(key, "a colour \"RRGGBB\" or \"RRGGBBAA\"");
        return fallback;
    }
    const unsigned long bits = std::stoul(text, nullptr, 16);
    if (text.size() == 6) return Color::FromHex(static_cast<unsigned>(bits));
    return Color::FromHex(static_cast<unsigned>(bits >> 8), static_cast<float>(bits & 0xFF) / 255.0f);
}

std::vector<std::string> LayoutFile::TextList(std::string_view key, const std::vector<std::string>& fallback) const {
    const nlohmann::json* value = Field(key, "a list of texts");
    if (!value) return fallback;
    std::vector<std::string> texts;
    if (value->is_array()) {
        for (const auto& item : *value) {
            if (!item.is_string()) break;
            texts.push_back(item.get<std::string>());
        }
        if (texts.size() == value->size()) return texts;
    }
    Complain(key, "a list of texts");
    return fallback;
}

std::vector<float> LayoutFile::NumberList(std::string_view key, const std::vector<float>& fallback) const {
    const nlohmann::json* value = Field(key, "a list of numbers");
    if (!value) return fallback;
    std::vector<float> numbers;
    if (value->is_array()) {
        for (const auto& item : *value) {
            if (!item.is_number() || !std::isfinite(item.get<double>())) break;
            numbers.push_back(item.get<float>());
        }
        if (numbers.size() == value->size()) return numbers;
    }
    Complain(key, "a list of numbers");
    return fallback;
}

} // namespace Engine
