/*
 * Finds the folder that holds the game's assets by testing paths on disk. LocateAssets takes a
 * folder given on the command line first, then each one InstalledAssetCandidates builds from the
 * program's folder, then a developer's source tree. The first match ends the search, so the order
 * of the candidates decides which copy wins. The outcome comes back as a folder or as an error
 * line, not as an exception for a missing path.
 */
#include "app/AssetLocation.h"

#include <algorithm>

namespace Mooncap::App {

namespace {
constexpr const char* MARKER = "data/studio_settings.json";

bool HoldsAssets(const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error code passed in, a path that is missing or cannot be read answers false
    // instead of throwing.
    return std::filesystem::is_regular_file(folder / MARKER, ec);
}
} // namespace

std::vector<std::filesystem::path> InstalledAssetCandidates(const std::filesystem::path& programDir,
                                                            const std::string& installedRelative) {
    std::vector<std::filesystem::path> candidates;
    auto add = [&](const std::filesystem::path& relative) {
        if (relative.empty()) return;
        // Normalised by text alone, so that equal folders compare equal below: /opt/m/bin with
        // ../share/mooncap/assets becomes /opt/m/share/mooncap/assets, kept once even when
        // installedRelative names it too.
        const std::filesystem::path folder = (programDir / relative).lexically_normal();
        if (std::find(candidates.begin(), candidates.end(), folder) == candidates.end()) candidates.push_back(folder);
    };
    add("assets");
    add(installedRelative);
    add("../share/mooncap/assets");
    add("../share/games/mooncap/assets");
    return candidates;
}

AssetLocation LocateAssets(const AssetSearch& search) {
    // A given folder is final: a wrong one is an error, with no fall back to the installed places.
    // It need only be a directory; the marker file is not looked for.
    if (search.given) {
        std::error_code ec;
        if (std::filesystem::is_directory(*search.given, ec)) return {*search.given, false, {}};
        return {{}, false, "The assets folder " + *search.given + " given with --assets does not exist"};
    }
    const std::filesystem::path programDir = search.programFile.parent_path();
    std::string looked;
    for (const auto& candidate : InstalledAssetCandidates(programDir, search.installedRelative)) {
        if (HoldsAssets(candidate)) return {candidate.string(), false, {}};
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    // Only a developer's program still in its build tree may read the source tree (its built assets missing).
    if (search.sourceTree && search.buildProgramDir &&
        programDir.lexically_normal() == search.buildProgramDir->lexically_normal() && HoldsAssets(*search.sourceTree))
        return {search.sourceTree->string(), true, {}};
    return {{}, false, "No game assets found (looked in " + looked + "); reinstall the game or give --assets DIR"};
}

} // namespace Mooncap::App
