#include "studio/StudioSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/SafeFile.h"

namespace Corvane::Studio {

namespace {
constexpr size_t MAX_SETTINGS_BYTES = 1024 * 1024;

std::optional<StudioSettings>& Stored() {
    static std::optional<StudioSettings> settings;
    return settings;
}

class Reader {
public:
    explicit Reader(const std::string& path) : m_Path(path) {}

    void String(const nlohmann::json& object, const char* key, std::string& target) const {
        if (!object.contains(key)) return;
        if (object[key].is_string())
            target = object[key].get<std::string>();
        else
            Complain(std::string("\"") + key + "\" should be a text");
    }
    void Bool(const nlohmann::json& object, const char* key, bool& target) const {
        if (!object.contains(key)) return;
        if (object[key].is_boolean())
            target = object[key].get<bool>();
        else
            Complain(std::string("\"") + key + "\" should be true or false");
    }
    void PositiveNumber(const nlohmann::json& object, const char* key, float& target) const {
        if (!object.contains(key)) return;
        const nlohmann::json& value = object[key];
        if (value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() > 0 &&
            value.get<double>() < 60)
            target = value.get<float>();
        else
            Complain(std::string("\"") + key + "\" should be a number of seconds above 0 and below 60");
    }
    // The object under key, or null when it is missing or not an object (logged).
    const nlohmann::json* Object(const nlohmann::json& parent, const char* key) const {
        if (!parent.contains(key)) return nullptr;
        if (parent[key].is_object()) return &parent[key];
        Complain(std::string("\"") + key + "\" should be an object");
        return nullptr;
    }
    void Complain(const std::string& problem) const {
        Engine::Log::Warning("Studio settings " + m_Path + ": " + problem + "; the default is used");
    }

private:
    const std::string& m_Path;
};
} // namespace

StudioSettings StudioSettings::Load(const std::string& path) {
    StudioSettings settings;
    std::string error;
    const auto bytes = Engine::ReadWholeFile(path, &error, MAX_SETTINGS_BYTES);
    if (!bytes) {
        Engine::Log::Warning("Studio settings " + path + " cannot be read (" + error + "); defaults are used");
        return settings;
    }
    const nlohmann::json root = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Warning("Studio settings " + path + " is not a JSON object; defaults are used");
        return settings;
    }
    const Reader read(path);
    read.Bool(root, "analyticsEnabled", settings.analyticsEnabled);
    if (const auto* reachability = read.Object(root, "reachability")) {
        read.String(*reachability, "address", settings.reachabilityAddress);
        read.PositiveNumber(*reachability, "timeoutSeconds", settings.reachabilityTimeoutSeconds);
    }
    if (const auto* links = read.Object(root, "storeLinks")) {
        read.String(*links, "android", settings.androidStoreLink);
        read.String(*links, "ios", settings.iosStoreLink);
    }
    if (const auto* links = read.Object(root, "aboutUsLinks")) {
        for (const auto& [name, value] : links->items()) {
            const auto link = Mooncap::Helper::EnumFromName<AboutUs::URLName>(name);
            if (!link || *link == AboutUs::URLName::None) {
                read.Complain("\"aboutUsLinks\" names an unknown link \"" + name + "\"");
                continue;
            }
            std::string address;
            read.String(*links, name.c_str(), address);
            if (!address.empty()) settings.aboutUsLinks[*link] = address;
        }
    }
    if (const auto* promotion = read.Object(root, "crossPromotion")) {
        read.String(*promotion, "appsFile", settings.otherAppsFile);
        read.String(*promotion, "learnMoreLink", settings.learnMoreLink);
    }
    return settings;
}

const StudioSettings& StudioSettings::Current() {
    if (!Stored()) Stored() = Load(Engine::AssetFolder::Resolve(FILE));
    return *Stored();
}

void StudioSettings::SetCurrent(std::optional<StudioSettings> settings) { Stored() = std::move(settings); }

} // namespace Corvane::Studio
