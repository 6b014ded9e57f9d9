/*
 * Resolves picture paths to shared sprites and runs a caller's read function over a parsed JSON
 * document. ReadFile and ReadText differ only in where the text comes from; a failure in parsing
 * or reading ends in one log line and false.
 */
#include "core/data/DataFileReader.h"

#include "engine/core/Log.h"

namespace Mooncap::Data {

std::shared_ptr<Engine::Sprite> DataFileReader::Picture(const nlohmann::json& value, const std::string& place) {
    const std::string path = Text(value, place);
    // The extension alone is four characters, so five requires at least one before it.
    if (path.size() < 5 || !path.ends_with(".png")) throw Malformed(place, "a picture path ending in \".png\"");
    for (const auto& [loadedPath, sprite] : m_Loaded)
        if (loadedPath == path) return sprite;
    auto sprite = m_Pictures ? m_Pictures(path) : nullptr;
    // A null sprite is remembered too, so a picture that failed to load is not tried again.
    m_Loaded.emplace_back(path, sprite);
    return sprite;
}

bool DataFileReader::ReadFile(const std::string& path, const std::function<void(const nlohmann::json&)>& read) {
    std::string error;
    const auto document = Engine::JsonDocument::Load(path, LIMITS, &error);
    // `read` may have run partway before failing, so on false whatever it filled can be
    // incomplete.
    if (document && document->Read(read, &error)) return true;
    Engine::Log::Error("Data file " + error + "; not loaded");
    return false;
}

bool DataFileReader::ReadText(std::string_view text, const std::string& source,
                              const std::function<void(const nlohmann::json&)>& read) {
    std::string error;
    const auto document = Engine::JsonDocument::Parse(text, source, LIMITS, &error);
    if (document && document->Read(read, &error)) return true;
    Engine::Log::Error("Data file " + error + "; not loaded");
    return false;
}

} // namespace Mooncap::Data
