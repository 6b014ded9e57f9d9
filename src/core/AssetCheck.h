#pragma once
#include <span>
#include <string>
#include <vector>

namespace Mooncap::Helper {

// One thing wrong with the built assets: the file concerned (relative to the asset folder), the name it was
// looked up by (a clip name, a data key such as "characters[2].image", or a picture the app's frame shows) and
// what is wrong with it.
struct AssetProblem {
    std::string file;
    std::string name;
    std::string what;
};

// Checks an asset folder: every clip name of the game is bound in data/audio_clips.json to a WAV file that
// decodes to a sound; every PNG that a data file under data/ names, and every picture in requiredArt, exists
// and decodes. Returns every problem found, in that order; none when all is well.
std::vector<AssetProblem> CheckAssets(const std::string& assetFolder, std::span<const char* const> requiredArt);

// The check of `mooncap --check-assets`, on Engine::AssetFolder with the frame's pictures, and then the cast's
// invariants (Character::CheckCastAssets): logs one error line per
// problem (file, name, what) and a summary line; returns the exit code, 0 when nothing is wrong, 1 otherwise.
int RunAssetCheck();

} // namespace Mooncap::Helper
