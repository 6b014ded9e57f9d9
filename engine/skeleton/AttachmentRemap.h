#pragma once
#include <memory>

#include "engine/skeleton/Attachment.h"

namespace Engine {
class Sprite;
}

namespace Engine::Skeleton {

struct RemapOptions {
    // Recorded on the clone's material (this engine's textures stay straight alpha, see Material).
    bool premultipliedAlpha = true;
    // A mesh clone shares the source mesh's geometry (a linked mesh) instead of copying it.
    bool linkMeshes = true;
    // The clone takes the sprite's own size (its pixel rectangle at RIG_PIXELS_PER_UNIT) instead of the source
    // attachment's size.
    bool useSpriteSize = true;
};

// A copy of a region or mesh attachment that shows the sprite's picture instead of its own, drawn with a new
// material that has the properties of `materialSource` and the sprite's texture. The clone owns that
// material. Non-rendering attachments or no sprite give nullptr and one log line.
std::shared_ptr<Attachment> CloneOntoSprite(const Attachment& source, const std::shared_ptr<Sprite>& sprite,
                                            const Material* materialSource, const RemapOptions& options = {});

} // namespace Engine::Skeleton
