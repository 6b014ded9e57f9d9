#pragma once
#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace Engine::Skeleton {
class SkeletonAnimation;
}

namespace Mooncap::Character {

// Where a rig lands in a picture: `origin` is the pixel of world (0, 0) (row 0 at the top, so world y goes up
// the picture), `pixelsPerUnit` its scale, and nothing is drawn outside `clip` (pixels).
struct RigPlacement {
    Engine::Vector2 origin;
    float pixelsPerUnit = 100;
    Engine::Rect clip;
};

// Fills the triangles of a rig as it is posed now into the picture, nearest texel, straight-alpha "over":
// pictures made without a screen (contact sheets, the pictures kept for the family).
void DrawRigInto(Engine::Skeleton::SkeletonAnimation& rig, Engine::Image& picture, const RigPlacement& placement);

// Straight-alpha "over" of one pixel; nothing outside the picture.
void BlendPixel(Engine::Image& picture, int x, int y, Engine::Color source);

} // namespace Mooncap::Character
