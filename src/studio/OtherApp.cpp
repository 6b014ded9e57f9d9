/*
 * Loads the list of other games from a JSON file, all or nothing. LoadOtherApps opens the document
 * under a size limit and runs ReadApps inside Read; ReadApps checks one entry at a time and throws
 * at the first bad value. Both steps are given the same error string, which becomes the problem
 * text when either fails.
 */
#include "studio/OtherApp.h"

#include <cctype>

#include "engine/io/Json.h"

namespace Corvane::CrossAdvertisement {

namespace {
constexpr size_t MAX_FILE_BYTES = 1024 * 1024;
constexpr size_t MAX_APPS = 100;

bool IsIdentifier(const std::string& name) {
    if (name.empty()) return false;
    // The cast is needed because isalnum is undefined for negative char values, which the bytes of
    // UTF-8 letters can be.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}
} // namespace

namespace {
using Engine::JsonError;
using Engine::JsonRead;

std::vector<OtherApp> ReadApps(const nlohmann::json& root) {
    std::vector<OtherApp> apps;
    const auto& list = JsonRead::Array(JsonRead::Member(root, "apps", ""), "apps", MAX_APPS);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string place = JsonRead::At("apps", i);
        const auto& entry = JsonRead::Object(list[i], place);
        // Required texts must be there and not empty; an optional one of another kind reads as empty.
        auto text = [&](const char* key, bool required) {
            const auto* value = JsonRead::OptionalMember(entry, key, place);
            if (!required) return value && value->is_string() ? value->get<std::string>() : std::string();
            // A missing required member becomes an empty text here, so it meets the same error as
            // an empty one.
            const std::string found = value ? JsonRead::Text(*value, JsonRead::At(place, key)) : "";
            if (found.empty()) throw JsonError(JsonRead::At(place, key), "a text that is not empty");
            return found;
        };
        // Braces evaluate left to right, so an entry lacking both title and storeLink is reported
        // for its title.
        OtherApp app{text("name", true), text("title", true), text("description", false), text("storeLink", true)};
        if (!IsIdentifier(app.name)) throw JsonError(JsonRead::At(place, "name"), "letters, digits and _ only");
        apps.push_back(std::move(app));
    }
    return apps;
}
} // namespace

std::optional<std::vector<OtherApp>> LoadOtherApps(const std::string& path, std::string* problem) {
    std::string error;
    const auto document = Engine::JsonDocument::Load(path, {MAX_FILE_BYTES, 16}, &error);
    std::vector<OtherApp> apps;
    // The assignment happens only after ReadApps returns, so a list that broke off halfway is
    // never handed out.
    if (document && document->Read([&](const nlohmann::json& root) { apps = ReadApps(root); }, &error)) return apps;
    if (problem) *problem = "Other apps " + error;
    return std::nullopt;
}

} // namespace Corvane::CrossAdvertisement
