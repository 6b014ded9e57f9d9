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

// Starts decoding the pictures the rig file names on the engine's loader thread (Engine::TextureCache), so that
// a LoadRigFile of it later takes them from there instead of decoding them itself. Reads and parses the file
// (about 1 ms for the cast's 90 KB) and logs nothing: LoadRigFile reports what is wrong with it. Gives the
// number of pictures queued.
int PreloadRigPictures(const std::string& path, const std::string& pictureFolder = "");

} // namespace Engine::Skeleton
