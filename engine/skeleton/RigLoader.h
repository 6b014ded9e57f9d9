#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/Material.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine::Skeleton {

// Gives the material of a picture named in a rig file, or nullptr when there is no such picture. Asked once
// per distinct name. A material without a texture is allowed (the attachment then needs explicit sizes).
using PictureLookup = std::function<std::shared_ptr<Material>(const std::string& pictureName)>;

// Rig files larger or nested deeper (levels of lists and objects) than this are refused before parsing.
inline constexpr size_t MAX_RIG_FILE_BYTES = 16 * 1024 * 1024;
inline constexpr size_t MAX_RIG_NESTING = 32;

// Reads a rig (docs/rig-format.md). A malformed rig logs one error naming sourceName, the place in the file
// and what was expected there, and gives nullptr: nothing of it is loaded.
std::shared_ptr<SkeletonData> ParseRig(std::string_view text, const std::string& sourceName,
                                       const PictureLookup& pictures);

} // namespace Engine::Skeleton
