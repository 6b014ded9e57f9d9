#pragma once
#include <span>
#include <string>
#include <vector>

#include "core/AssetProblem.h"

namespace Mooncap::App {

using Helper::AssetProblem;

// Checks an asset folder: every clip name of the game is bound in data/audio_clips.json to a WAV file that
// the game's clip loader takes whole; every PNG that a data file under data/ names, and every picture in
// requiredArt, exists and decodes. Returns every problem found, in that order; none when all is well.
std::vector<AssetProblem> CheckAssets(const std::string& assetFolder, std::span<const char* const> requiredArt);

// Loads, with the game's own loaders, what the game loads besides the cast: every rig under rigs/ outside
// rigs/characters/ (with the pictures it names), every animator controller under data/animators/, every scene
// layout under data/scenes/, the studio settings and the cross-promotion list they name. A load that fails, or that logs a warning or an error (a
// value replaced by its default, a sound cut short), is a problem.
std::vector<AssetProblem> CheckGameLoads(const std::string& assetFolder);

// `mooncap --check-assets`, on Engine::AssetFolder: CheckAssets with the frame's pictures, CheckGameLoads, every
// scene's layout as its builder reads it (CheckSceneLayouts) and the cast's invariants (Character::CheckCastAssets). Logs one error line per problem (file, name, what) and a
// summary line; returns the exit code, 0 when nothing is wrong, 1 otherwise.
int RunAssetCheck();

} // namespace Mooncap::App
