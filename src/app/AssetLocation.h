#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Mooncap::App {

// Where the game's assets are, found from the program's own file so that the installed game needs no option:
//   <dir>/assets                        a build tree (the built assets beside the program)
//   <dir>/<installedRelative>           where this build's `cmake --install` puts them
//   <dir>/../share/mooncap/assets       <prefix>/bin/mooncap
//   <dir>/../share/games/mooncap/assets /usr/games/mooncap (the Debian package)
// A folder counts only when it holds the game's settings file (data/studio_settings.json).
struct AssetSearch {
    std::filesystem::path programFile;                    // absolute
    std::optional<std::string> given;                     // --assets
    std::string installedRelative;                        // from the install's program folder to its assets
    std::optional<std::filesystem::path> sourceTree;      // developer builds only: the source tree's assets
    std::optional<std::filesystem::path> buildProgramDir; // developer builds only: where the build put the program
};

struct AssetLocation {
    std::string folder; // empty when none was found
    bool fromSourceTree = false;
    std::string error; // one line when folder is empty
};

AssetLocation LocateAssets(const AssetSearch& search);

// The folders LocateAssets tries for an installed program, in order, without duplicates.
std::vector<std::filesystem::path> InstalledAssetCandidates(const std::filesystem::path& programDir,
                                                            const std::string& installedRelative);

} // namespace Mooncap::App
