/*
 * Fills the view beyond a picture by stretching thin strips of its own texture outward from its
 * edges. For each side where the view reaches past the picture, ExtendPictureEdges picks the
 * source pixels, gets a child renderer from StripOf, and scales and places it. Strips are found
 * again by name, so repeated calls for a changing view adjust the same children instead of adding
 * more.
 */
#include "uikit/PictureEdges.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Mooncap::Scenes {

namespace {

constexpr float STRIP_PIXELS = 2;
// The strips reach this far back over the picture's edge (world units), so no seam shows between them.
constexpr float OVERLAP = 0.01f;
// A view reaching past the picture by less than half a pixel (rounding on a 16:9 screen) needs no strip.
constexpr float REACH_UNSEEN = 0.005f;

// The name becomes part of the child's name, and the direction has one nonzero part, whose sign
// tells on which side of the picture the strip lies.
struct Side {
    const char* name;
    Engine::Vector2 direction; // outward
};

Engine::SpriteRenderer* StripOf(Engine::SpriteRenderer& picture, const Side& side, const Engine::Rect& source) {
    const std::string name = std::string("Edge") + side.name;
    Engine::Transform& parent = picture.transform();
    // A strip made earlier is returned with the source pixels it was created with; the caller then
    // changes only its scale and position.
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i)->gameObject().Name() == name)
            return parent.GetChild(i)->gameObject().GetComponent<Engine::SpriteRenderer>();
    const std::shared_ptr<Engine::Sprite>& whole = picture.GetSprite();
    auto strip = Engine::Sprite::Create(whole->GetTexture(), source, {0.5f, 0.5f}, whole->PixelsPerUnit());
    if (!strip) return nullptr;
    Engine::GameObject* object = Engine::GameObject::Create(name, &picture.gameObject());
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(strip));
    // Same layer and order as the picture, so the strip sorts with it against the rest of the
    // scene.
    renderer->SetSortingLayerName(picture.SortingLayerName());
    renderer->SetOrderInLayer(picture.OrderInLayer());
    return renderer;
}

} // namespace

void ExtendPictureEdges(Engine::SpriteRenderer& picture, Engine::Vector2 viewHalf, const PictureEdges& edges) {
    const std::shared_ptr<Engine::Sprite>& whole = picture.GetSprite();
    if (!whole) return;
    const Engine::Rect rect = whole->PixelRect();
    const Engine::Vector2 half = whole->WorldSize() * 0.5f;
    const float unit = whole->PixelsPerUnit();
    // A negative index counts back from the far end, and the clamp keeps both strip pixels inside
    // the picture: with a size of 1080, -1 gives 1079 and is clamped to 1078.
    auto at = [](int index, float size) {
        const float from = index < 0 ? size + static_cast<float>(index) : static_cast<float>(index);
        return std::clamp(from, 0.0f, size - STRIP_PIXELS);
    };
    const Side sides[] = {{"Top", {0, 1}}, {"Bottom", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
    for (const Side& side : sides) {
        const bool vertical = side.direction.y != 0;
        const float reach = vertical ? viewHalf.y - half.y : viewHalf.x - half.x;
        if (reach <= REACH_UNSEEN) continue;
        const float index = vertical ? at(side.direction.y > 0 ? edges.top : edges.bottom, rect.height)
                                     : at(side.direction.x < 0 ? edges.left : edges.right, rect.width);
        // The index is relative to the sprite, so the rect's own origin is added to reach the
        // right pixels when the sprite is only a part of its texture.
        const Engine::Rect source = vertical ? Engine::Rect{rect.x, rect.y + index, rect.width, STRIP_PIXELS}
                                             : Engine::Rect{rect.x + index, rect.y, STRIP_PIXELS, rect.height};
        Engine::SpriteRenderer* strip = StripOf(picture, side, source);
        if (!strip) continue;
        const float length = reach + OVERLAP;
        // Scale is relative to the strip's unscaled thickness: at 100 pixels per unit that is
        // 0.02, so a length of 1.81 needs a stretch of 90.5.
        const float stretch = length / (STRIP_PIXELS / unit);
        strip->transform().SetLocalScale(vertical ? Engine::Vector3{1, stretch, 1} : Engine::Vector3{stretch, 1, 1});
        // The strip's pivot is its centre, so it sits half its length out from the overlapped
        // edge. With a half height of 5.4 and a reach of 1.8, the centre is 5.4 - 0.01 + 0.905 =
        // 6.295, and the strip runs from 5.39 to 7.2, the view's edge.
        const float centre = (vertical ? half.y : half.x) - OVERLAP + length / 2;
        strip->transform().SetLocalPosition({side.direction.x * centre, side.direction.y * centre, 0});
    }
}

} // namespace Mooncap::Scenes
