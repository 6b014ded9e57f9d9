/*
 * Loads a JSON file and checks its values as they are read. ReadFile limits the size, parses the
 * text and passes the document to a callback, which picks it apart with the typed readers. Those
 * throw Malformed at the first unfit value, and ReadFile turns that into its log line and a false
 * result.
 */
#include "character/DataFileReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Mooncap::Character {

namespace {
// Catalogue files are small; anything larger is not one of ours.
constexpr std::streamoff MAX_DATA_FILE_BYTES = 16 * 1024 * 1024;
} // namespace

// Goes through OptionalMember, so a non-object is reported at its own place, but a missing key at
// the joined one, such as "Templates[0].Name". The result refers into the document and must not
// outlive it.
const nlohmann::json& DataFileReader::Member(const nlohmann::json& object, const std::string& key, const std::string& place) {
    if (const nlohmann::json* member = OptionalMember(object, key, place)) return *member;
    throw Malformed(At(place, key), "a value (member missing)");
}

// A key whose value is JSON null counts as present; the typed reader called next rejects it.
const nlohmann::json* DataFileReader::OptionalMember(const nlohmann::json& object, const std::string& key,
                                                     const std::string& place) {
    if (!object.is_object()) throw Malformed(place.empty() ? "the top" : place, "an object");
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const nlohmann::json& DataFileReader::Array(const nlohmann::json& value, const std::string& place) {
    if (!value.is_array()) throw Malformed(place, "an array");
    return value;
}

std::string DataFileReader::Text(const nlohmann::json& value, const std::string& place) {
    if (!value.is_string()) throw Malformed(place, "a text");
    return value.get<std::string>();
}

float DataFileReader::Number(const nlohmann::json& value, const std::string& place) {
    if (!value.is_number()) throw Malformed(place, "a number");
    const double number = value.get<double>();
    // Written as a negation so that NaN, which fails both comparisons, is refused as well.
    if (!(number >= -1e6 && number <= 1e6)) throw Malformed(place, "a number within +-1000000");
    return static_cast<float>(number);
}

bool DataFileReader::Flag(const nlohmann::json& value, const std::string& place) {
    if (!value.is_boolean()) throw Malformed(place, "true or false");
    return value.get<bool>();
}

Engine::Color DataFileReader::Colour(const nlohmann::json& value, const std::string& place) {
    const std::string text = Text(value, place);
    // An empty text passes all_of; the length test below is what rejects it.
    const bool hex = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!hex || (text.size() != 6 && text.size() != 8)) throw Malformed(place, "a colour \"RRGGBB\" or \"RRGGBBAA\"");
    // Reads two hex digits from position i: "FF8000" gives 255/255 = 1, 128/255 = about 0.5 and 0,
    // with alpha 1 as there is no fourth pair.
    auto channel = [&](size_t i) { return static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f; };
    return {channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 1.0f};
}

std::vector<std::string> DataFileReader::TextList(const nlohmann::json& value, const std::string& place) {
    std::vector<std::string> texts;
    const auto& items = Array(value, place);
    for (size_t i = 0; i < items.size(); ++i) texts.push_back(Text(items[i], At(place, i)));
    return texts;
}

std::shared_ptr<Engine::Sprite> DataFileReader::Picture(const nlohmann::json& value, const std::string& place) {
    const std::string path = Text(value, place);
    // The minimum of 5 characters refuses a bare ".png" with no name before it.
    if (path.size() < 5 || !path.ends_with(".png")) throw Malformed(place, "a picture path ending in \".png\"");
    for (const auto& [loadedPath, sprite] : m_Loaded)
        if (loadedPath == path) return sprite;
    auto sprite = m_Pictures ? m_Pictures(path) : nullptr;
    // A null sprite is remembered too, so a picture that failed is not tried again by this reader.
    m_Loaded.emplace_back(path, sprite);
    return sprite;
}

// Whatever the callback stored before it threw is not undone, so a caller must discard partial
// results on false.
bool DataFileReader::ReadFile(const std::string& path, const std::function<void(const nlohmann::json&)>& read) {
    auto fail = [&](const std::string& place, const std::string& expected) {
        Engine::Log::Error("Data file " + path + ": at " + place + ": expected " + expected + "; not loaded");
        return false;
    };
    // Opening at the end makes tellg give the file size; the seek back to 0 must come before
    // reading.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return fail("the start", "a readable file");
    if (in.tellg() > MAX_DATA_FILE_BYTES) return fail("the start", "a file of at most 16 MiB");
    in.seekg(0);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        return fail("byte " + std::to_string(error.byte), "valid JSON");
    }
    try {
        read(json);
    } catch (const Malformed& malformed) {
        // Malformed derives from std::exception, so it has to be caught first to keep its place in
        // the message.
        return fail(malformed.place, malformed.expected);
    } catch (const std::exception& other) {
        return fail("the top", std::string("a readable catalogue (") + other.what() + ")");
    }
    return true;
}

} // namespace Mooncap::Character
