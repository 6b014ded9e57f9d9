#pragma once
#include <string>

namespace Engine {

// Where the game's data assets are read from: set once at start-up (command line, or the folder found
// beside the program, or the source tree of the build).
class AssetFolder {
public:
    static void Set(std::string path);
    static const std::string& Path();
    // Path of an asset given relative to the folder, e.g. "data/clips.json".
    static std::string Resolve(const std::string& relative);
};

} // namespace Engine
