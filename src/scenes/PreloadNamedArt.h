#pragma once
#include <string>
#include <vector>

namespace Mooncap::Scenes {

// The pictures a data file names (its texts ending in ".png", relative to the asset folder) and the rigs it names
// (texts under "rigs/" ending in ".json"). A file that cannot be read names nothing: the scene that reads it
// reports it.
struct NamedArt {
    std::vector<std::string> pictures;
    std::vector<std::string> rigs;
};
NamedArt ArtNamedIn(const std::string& relativeDataFile);

// Queues on the engine's loader thread every picture a data file names and the pictures of the rigs it names.
void PreloadArtNamedIn(const std::string& relativeDataFile);

} // namespace Mooncap::Scenes
