#pragma once
#include <memory>
#include <string>

#include "engine/skeleton/RigLoader.h"

namespace Engine::Skeleton {

// Pictures named in a rig are PNG files <pictureFolder>/<name>.png; names are letters, digits, '_', '-' and
// '/' for sub-folders (no "..", no leading '/'). Each picture becomes a texture with its own material.
PictureLookup PictureFolderLookup(const std::string& pictureFolder);

// Loads a rig file; pictureFolder defaults to the "pictures" folder beside the file. A missing, oversized or
// malformed file, or a missing picture, logs one line naming the file and gives nullptr.
std::shared_ptr<SkeletonData> LoadRigFile(const std::string& path, const std::string& pictureFolder = "");

} // namespace Engine::Skeleton
