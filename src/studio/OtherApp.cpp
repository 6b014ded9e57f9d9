#include "studio/OtherApp.h"

#include <cctype>

#include "engine/io/Json.h"

namespace Corvane::CrossAdvertisement {

namespace {
constexpr size_t MAX_FILE_BYTES = 1024 * 1024;
constexpr size_t MAX_APPS = 100;

bool IsIdentifier(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}
} // namespace

std::optional<std::vector<OtherApp>> LoadOtherApps(const std::string& path, std::string* problem) {
    auto fail = [&](const std::string& what) -> std::optional<std::vector<OtherApp>> {
        if (problem) *problem = "Other apps " + path + ": " + what;
        return std::nullopt;
    };
    std::string error;
    const auto document = Engine::JsonDocument::Load(path, {MAX_FILE_BYTES, 16}, &error);
    if (!document) {
        if (problem) *problem = "Other apps " + error;
        return std::nullopt;
    }
    const nlohmann::json& root = document->Root();
    if (!root.is_object() || !root.contains("apps") || !root["apps"].is_array())
        return fail("expected an object with an array \"apps\"");
    if (root["apps"].size() > MAX_APPS) return fail("lists more than " + std::to_string(MAX_APPS) + " apps");

    std::vector<OtherApp> apps;
    for (size_t i = 0; i < root["apps"].size(); ++i) {
        const nlohmann::json& entry = root["apps"][i];
        const std::string place = "app " + std::to_string(i) + ": ";
        if (!entry.is_object()) return fail(place + "expected an object");
        auto text = [&](const char* key) {
            return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
        };
        OtherApp app{text("name"), text("title"), text("description"), text("storeLink")};
        if (!IsIdentifier(app.name)) return fail(place + "\"name\" should be letters, digits and _");
        if (app.title.empty()) return fail(place + "\"title\" is missing");
        if (app.storeLink.empty()) return fail(place + "\"storeLink\" is missing");
        apps.push_back(std::move(app));
    }
    return apps;
}

} // namespace Corvane::CrossAdvertisement
