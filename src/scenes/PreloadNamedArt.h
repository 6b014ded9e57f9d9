#pragma once
#include <string>

namespace Mooncap::Scenes {

// Queues on the engine's loader thread every picture a data file names (its texts ending in ".png", relative to
// the asset folder) and the pictures of the rigs it names (texts under "rigs/" ending in ".json"). A file that
// cannot be read queues nothing: the scene that reads it reports it.
void PreloadArtNamedIn(const std::string& relativeDataFile);

} // namespace Mooncap::Scenes
