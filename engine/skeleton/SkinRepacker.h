#pragma once
#include <memory>
#include <string>

#include "engine/skeleton/Material.h"
#include "engine/skeleton/Skin.h"

namespace Engine {
class Texture;
}

namespace Engine::Skeleton {

struct RepackSettings {
    // Largest side of the atlas in pixels.
    int maxAtlasSize = 1024;
    // Pixels kept around each region (filled with the picture's own neighbouring pixels, so filtering at the
    // edges samples what it sampled before).
    int padding = 2;
    // The atlas is always 8-bit RGBA without mipmaps; asking for mipmaps logs a warning and builds none.
    bool mipmaps = false;
    // Bounding boxes and points go into the new skin as the same objects (otherwise as copies).
    bool keepNonRenderingAttachments = true;
    // Forget the layouts remembered from earlier repacks before this one.
    bool clearCache = false;
};

// The caller owns the atlas texture and material: the new skin's attachments only refer to them, so when the
// caller lets go of them they are gone (and those attachments draw nothing).
struct RepackResult {
    std::shared_ptr<Skin> skin;
    std::shared_ptr<Texture> atlas;
    std::shared_ptr<Material> material;
};

// Copies every region and mesh of `source` into one new atlas and gives a skin named newSkinName whose
// pictures point into it, drawing exactly as the source skin did. The material takes its properties from
// materialSource. Pictures shared by several attachments are packed once. When the pictures cannot fit at
// full size they are all scaled down by one factor until they fit, with one warning. Pictures whose texture
// is gone keep their attachment as it was. Without any picture to pack the skin has no atlas or material.
// Never fails for a skin with at most a few thousand pictures; beyond what fits even scaled down, one
// error line and an empty result.
RepackResult RepackSkin(const Skin& source, const std::string& newSkinName, const Material* materialSource,
                        const RepackSettings& settings = {});

// Forgets the remembered layouts.
void ClearRepackCache();

} // namespace Engine::Skeleton
