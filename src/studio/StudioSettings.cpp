/*
 * Turns a JSON file into a settings struct, entry by entry, so that one bad value costs only
 * itself. Load begins with the defaults and lets Reader overwrite a field when its entry passes
 * the check; a failed check arrives as a JsonError, which is logged and goes no further. Current
 * loads the file on first need and keeps the result in the optional returned by Stored, which
 * SetCurrent can replace or empty.
 */
#include "studio/StudioSettings.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"

namespace Corvane::Studio {

namespace {
constexpr size_t MAX_SETTINGS_BYTES = 1024 * 1024;

// Empty means not loaded yet. As a local static it is constructed on first use, whatever the
// start-up order of other globals.
std::optional<StudioSettings>& Stored() {
    static std::optional<StudioSettings> settings;
    return settings;
}

// Each wrong entry logs one line with its place in the file and keeps its default.
class Reader {
public:
    explicit Reader(const Engine::JsonDocument& document) : m_Document(document) {}

    // The common path of the typed readers: a missing key leaves target alone without a log line,
    // and a value that read rejects by throwing a JsonError is logged. Other exceptions pass
    // through.
    template <typename T, typename Read>
    void Entry(const nlohmann::json& object, const std::string& place, const std::string& key, T& target,
               Read read) const {
        const auto found = object.find(key);
        if (found == object.end()) return;
        try {
            // The assignment runs only after read has returned, so a rejected value leaves the
            // default in place.
            target = read(*found, Engine::JsonRead::At(place, key));
        } catch (const Engine::JsonError& problem) {
            Complain(problem);
        }
    }
    void String(const nlohmann::json& object, const std::string& place, const std::string& key,
                std::string& target) const {
        Entry(object, place, key, target, Engine::JsonRead::Text);
    }
    void Bool(const nlohmann::json& object, const std::string& place, const char* key, bool& target) const {
        Entry(object, place, key, target, Engine::JsonRead::Flag);
    }
    // Seconds above 0 and below 60.
    void Seconds(const nlohmann::json& object, const std::string& place, const char* key, float& target) const {
        Entry(object, place, key, target, [](const nlohmann::json& value, const std::string& at) {
            const double seconds = Engine::JsonRead::Number(value, at, 0, 60);
            // Turns away the two ends as well, whether or not the range passed to Number includes
            // them.
            if (seconds <= 0 || seconds >= 60)
                throw Engine::JsonError(at, "a number of seconds above 0 and below 60, found " +
                                                Engine::JsonRead::Excerpt(value));
            return static_cast<float>(seconds);
        });
    }
    // The object under key, or null when it is missing or not an object (logged).
    const nlohmann::json* Object(const nlohmann::json& parent, const char* key) const {
        // Points into the document, so the result is good only while that document lives.
        const nlohmann::json* found = nullptr;
        Entry(parent, "", key, found,
              [](const nlohmann::json& value, const std::string& at) { return &Engine::JsonRead::Object(value, at); });
        return found;
    }
    void Complain(const Engine::JsonError& problem) const {
        Engine::Log::Warning("Studio settings " + m_Document.Describe(problem) + "; the default is used");
    }

private:
    // Held by reference: the document must outlive the reader.
    const Engine::JsonDocument& m_Document;
};
} // namespace

StudioSettings StudioSettings::Load(const std::string& path) {
    StudioSettings settings;
    std::string error;
    const auto document = Engine::JsonDocument::Load(path, {MAX_SETTINGS_BYTES, 16}, &error);
    if (!document) {
        Engine::Log::Warning("Studio settings " + error + "; defaults are used");
        return settings;
    }
    const nlohmann::json& root = document->Root();
    const Reader read(*document);
    if (!root.is_object()) {
        read.Complain(Engine::JsonError("", "an object"));
        return settings;
    }
    read.Bool(root, "", "analyticsEnabled", settings.analyticsEnabled);
    if (const auto* reachability = read.Object(root, "reachability")) {
        read.String(*reachability, "reachability", "address", settings.reachabilityAddress);
        read.Seconds(*reachability, "reachability", "timeoutSeconds", settings.reachabilityTimeoutSeconds);
    }
    if (const auto* links = read.Object(root, "storeLinks")) {
        read.String(*links, "storeLinks", "android", settings.androidStoreLink);
        read.String(*links, "storeLinks", "ios", settings.iosStoreLink);
    }
    if (const auto* links = read.Object(root, "aboutUsLinks")) {
        for (const auto& [name, value] : links->items()) {
            // None is a member of the enumeration but stands for no link, so it is refused like an
            // unknown name.
            const auto link = Mooncap::Helper::EnumFromName<AboutUs::URLName>(name);
            if (!link || *link == AboutUs::URLName::None) {
                read.Complain(Engine::JsonError(Engine::JsonRead::At("aboutUsLinks", name),
                                                "the name of a known link, not " +
                                                    Engine::JsonRead::Excerpt(nlohmann::json(name))));
                continue;
            }
            // Read into a local first, so that a wrong or empty address adds no entry to the map:
            // {"Website": ""} leaves Website out.
            std::string address;
            read.String(*links, "aboutUsLinks", name, address);
            if (!address.empty()) settings.aboutUsLinks[*link] = address;
        }
    }
    if (const auto* promotion = read.Object(root, "crossPromotion")) {
        read.String(*promotion, "crossPromotion", "appsFile", settings.otherAppsFile);
        read.String(*promotion, "crossPromotion", "learnMoreLink", settings.learnMoreLink);
    }
    return settings;
}

const StudioSettings& StudioSettings::Current() {
    if (!Stored()) Stored() = Load(Engine::AssetFolder::Resolve(FILE));
    return *Stored();
}

// Passing an empty optional makes the next Current load the file again. It also destroys the old
// settings, so a reference from an earlier Current must not be used afterwards.
void StudioSettings::SetCurrent(std::optional<StudioSettings> settings) { Stored() = std::move(settings); }

} // namespace Corvane::Studio
