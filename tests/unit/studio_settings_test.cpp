/*
 * Loads studio settings from the shipped file, from one with wrong entries and from files that
 * cannot be used at all, and checks both the resulting values and the log. Load returns settings
 * in every case; the log is where a problem shows. Each LogCapture is therefore created before the
 * Load it watches.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "studio/StudioSettings.h"
#include "support/TempFolder.h"

namespace {

using Corvane::AboutUs::URLName;
using Corvane::Studio::StudioSettings;

// The temporary stream closes at the end of its statement, so the text is in the file before the
// path is returned.
std::string Write(const TempFolder& folder, const std::string& text) {
    const std::string path = (folder.Path() / "studio_settings.json").string();
    std::ofstream(path) << text;
    return path;
}

TEST(StudioSettingsTest, TheShippedFileIsCompleteAndClean) {
    Engine::LogCapture log;
    const StudioSettings settings =
        StudioSettings::Load(std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/" + StudioSettings::FILE);
    // Any log line at all fails this, not just an error.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(settings.reachabilityAddress.empty());
    EXPECT_FALSE(settings.androidStoreLink.empty());
    // No placeholder: a store without the game's page has no address (and no line in the shared text).
    for (const std::string& store : {settings.androidStoreLink, settings.iosStoreLink})
        EXPECT_EQ(store.find("0000000000"), std::string::npos) << store;
    for (URLName link :
         {URLName::Website, URLName::Facebook, URLName::Instagram, URLName::YouTube, URLName::PrivacyPolicy})
        EXPECT_TRUE(settings.aboutUsLinks.contains(link)) << ToString(link);
}

// One bad entry must not spoil its neighbours: the address survives beside the refused timeout of
// -4, and the iOS link beside the numeric Android one.
TEST(StudioSettingsTest, WrongEntriesKeepTheirDefaultsAndNameTheFile) {
    TempFolder folder;
    const std::string path = Write(folder, R"({
        "analyticsEnabled": "no",
        "reachability": {"address": "10.0.0.1:80", "timeoutSeconds": -4},
        "storeLinks": {"android": 12, "ios": "https://ios.example"},
        "aboutUsLinks": {"Website": "https://web.example", "Fax": "123"},
        "crossPromotion": []
    })");
    Engine::LogCapture log;
    const StudioSettings settings = StudioSettings::Load(path);
    EXPECT_FALSE(settings.analyticsEnabled) << "off unless turned on";
    EXPECT_EQ(settings.reachabilityAddress, "10.0.0.1:80");
    EXPECT_EQ(settings.reachabilityTimeoutSeconds, StudioSettings::DEFAULT_REACHABILITY_TIMEOUT);
    EXPECT_EQ(settings.androidStoreLink, "");
    EXPECT_EQ(settings.iosStoreLink, "https://ios.example");
    EXPECT_EQ(settings.aboutUsLinks.size(), 1u);
    EXPECT_EQ(settings.otherAppsFile, "data/other_apps.json");
    // One line each for the analytics text, the negative timeout, the numeric link, the unknown
    // "Fax" and the array given for crossPromotion.
    EXPECT_EQ(log.Count(path), 5u);
    EXPECT_TRUE(log.Contains("\"Fax\""));
}

TEST(StudioSettingsTest, AMissingOrBrokenFileGivesTheDefaults) {
    TempFolder folder;
    for (const std::string& path : {(folder.Path() / "missing.json").string(), Write(folder, "{ not json")}) {
        Engine::LogCapture log;
        const StudioSettings settings = StudioSettings::Load(path);
        EXPECT_EQ(settings.reachabilityAddress, "");
        // Exactly one line naming the file, whether it is absent or does not parse.
        EXPECT_EQ(log.Count(path), 1u);
    }
}

} // namespace
