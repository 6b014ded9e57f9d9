#pragma once
#include <map>
#include <optional>
#include <string>

#include "studio/URLName.h"

namespace Corvane::Studio {

// The studio packages' settings, read from the data file "data/studio_settings.json" of the asset folder:
//   {"analyticsEnabled": false,
//    "reachability": {"address": "1.1.1.1:443", "timeoutSeconds": 3},
//    "storeLinks": {"android": "https://...", "ios": "https://..."},
//    "aboutUsLinks": {"Website": "https://...", "PrivacyPolicy": "https://...", ...},
//    "crossPromotion": {"appsFile": "data/other_apps.json", "learnMoreLink": "https://..."}}
// Every entry is optional; a missing or wrong one keeps its default and is logged with the file's name.
struct StudioSettings {
    static constexpr const char* FILE = "data/studio_settings.json";
    static constexpr float DEFAULT_REACHABILITY_TIMEOUT = 3.0f; // seconds

    bool analyticsEnabled = false;   // on-device analytics of a children's game: off unless a parent turns it on
    std::string reachabilityAddress; // numeric "host:port"; empty: the internet counts as unreachable
    float reachabilityTimeoutSeconds = DEFAULT_REACHABILITY_TIMEOUT;
    std::string androidStoreLink; // empty: the game has no page in that store (its line is left out when shared)
    std::string iosStoreLink;
    std::map<AboutUs::URLName, std::string> aboutUsLinks;
    std::string otherAppsFile = "data/other_apps.json"; // relative to the asset folder
    std::string learnMoreLink;

    // Reads a settings file; a file that is missing or not understood gives the defaults (logged).
    static StudioSettings Load(const std::string& path);
    // The settings in use: loaded from the asset folder the first time, unless a test set others.
    static const StudioSettings& Current();
    static void SetCurrent(std::optional<StudioSettings> settings);
};

} // namespace Corvane::Studio
