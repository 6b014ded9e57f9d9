/*
 * Checks the search for the assets folder against real folders on disk. Each case lays out folders
 * under a temporary root, describes the program's place in an AssetSearch, and compares what
 * LocateAssets returns: a folder, an error text or the source-tree flag. The program file itself
 * is never created, so the search has to work from its path alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AssetLocation.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Mooncap::App::AssetSearch;
using Mooncap::App::LocateAssets;

namespace {
// A throw-away root in which each case lays out a program and assets folders.
class AssetLocationTest : public ::testing::Test {
protected:
    void SetUp() override { root = m_Folder.Path(); }

    // A folder the game accepts: it holds the settings file.
    fs::path MakeAssets(const fs::path& relative) {
        const fs::path folder = root / relative;
        fs::create_directories(folder / "data");
        // The stream is a temporary that closes at the end of the statement, so the file is on
        // disk before a search looks for it.
        std::ofstream(folder / "data/studio_settings.json") << "{}";
        return folder;
    }
    AssetSearch ProgramAt(const fs::path& relative) {
        AssetSearch search;
        search.programFile = root / relative;
        // Resolved from the program's folder: for usr/local/bin/mooncap it leads to
        // usr/local/share/mooncap/assets.
        search.installedRelative = "../share/mooncap/assets";
        return search;
    }
    TempFolder m_Folder;
    fs::path root;
};
} // namespace

TEST_F(AssetLocationTest, FindsTheAssetsOfEveryInstalledLayout) {
    struct Case {
        const char* program;
        const char* assets;
    };
    // Only the second layout matches installedRelative. From usr/games that path gives
    // usr/share/mooncap/assets, which does not exist, so the third layout is found through another
    // candidate, as is the folder beside the program in the first.
    for (const Case& c : {Case{"build/src/mooncap", "build/src/assets"},
                          Case{"usr/local/bin/mooncap", "usr/local/share/mooncap/assets"},
                          Case{"usr/games/mooncap", "usr/share/games/mooncap/assets"}}) {
        SCOPED_TRACE(c.program);
        // Empties the root so that each round has a single assets folder to find.
        for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
        const fs::path assets = MakeAssets(c.assets);
        const auto found = LocateAssets(ProgramAt(c.program));
        EXPECT_EQ(fs::path(found.folder), assets);
        EXPECT_FALSE(found.fromSourceTree);
    }
}

TEST_F(AssetLocationTest, TheInstallsOwnLayoutComesFirstAndAFolderWithoutTheSettingsIsPassedOver) {
    MakeAssets("opt/game/data/mooncap");
    MakeAssets("opt/share/mooncap/assets");
    fs::create_directories(root / "opt/bin/assets/art"); // some other "assets" beside the program
    AssetSearch search = ProgramAt("opt/bin/mooncap");
    // Leads from opt/bin to opt/game/data/mooncap, which must win although
    // opt/share/mooncap/assets is valid too.
    search.installedRelative = "../game/data/mooncap";
    EXPECT_EQ(fs::path(LocateAssets(search).folder), root / "opt/game/data/mooncap");
    search.installedRelative = "";
    // opt/bin/assets exists but has no data/studio_settings.json, so the search must go on past
    // it.
    EXPECT_EQ(fs::path(LocateAssets(search).folder), root / "opt/share/mooncap/assets");
}

TEST_F(AssetLocationTest, NoAssetsIsAnErrorNamingWhereItLooked) {
    const auto found = LocateAssets(ProgramAt("usr/games/mooncap"));
    EXPECT_TRUE(found.folder.empty());
    EXPECT_NE(found.error.find((root / "usr/share/games/mooncap/assets").string()), std::string::npos) << found.error;
    EXPECT_NE(found.error.find("--assets"), std::string::npos);
}

TEST_F(AssetLocationTest, TheSourceTreeOnlyForADeveloperProgramStillInItsBuildFolder) {
    const fs::path source = MakeAssets("src/assets");
    AssetSearch search = ProgramAt("build/src/mooncap");
    search.sourceTree = source;
    // The source tree counts only while this equals the folder of programFile, here build/src.
    search.buildProgramDir = root / "build/src";
    const auto inBuild = LocateAssets(search);
    EXPECT_EQ(fs::path(inBuild.folder), source);
    EXPECT_TRUE(inBuild.fromSourceTree);

    search.programFile = root / "usr/local/bin/mooncap"; // the same build, installed
    EXPECT_TRUE(LocateAssets(search).folder.empty());
}

TEST_F(AssetLocationTest, AGivenFolderIsTakenAsItIsOrRefusedWhenMissing) {
    AssetSearch search = ProgramAt("usr/games/mooncap");
    search.given = (root / "mine").string();
    EXPECT_TRUE(LocateAssets(search).folder.empty());
    EXPECT_NE(LocateAssets(search).error.find("--assets"), std::string::npos);
    fs::create_directories(root / "mine");
    // The folder is still empty: one given by hand needs to exist but not to hold the settings
    // file, and its path comes back unchanged.
    EXPECT_EQ(LocateAssets(search).folder, (root / "mine").string());
}
