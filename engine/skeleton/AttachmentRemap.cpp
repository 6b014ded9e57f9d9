/*
 * Makes a copy of a region or mesh attachment that shows a sprite, leaving the source attachment
 * unchanged. CloneOntoSprite copies the attachment by its kind, PointAtSprite gives the copy its
 * own material and pixel rectangle, and RigSize supplies the new size when the options ask for it.
 */
#include "engine/skeleton/AttachmentRemap.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace Engine::Skeleton {

namespace {

void PointAtSprite(PictureRef& picture, const Sprite& sprite, const Material* materialSource, bool premultiplied) {
    std::shared_ptr<Material> material = Material::CreateFrom(materialSource, sprite.Name(), sprite.GetTexture());
    // Must follow CreateFrom, which copies the flag of materialSource; the option is meant to win
    // over it.
    material->SetPremultipliedAlpha(premultiplied);
    picture.Own(std::move(material));
    picture.pixelRect = sprite.PixelRect();
    picture.pictureName = sprite.Name();
}

// A sprite 64 pixels wide at 50 pixels per unit becomes 64 * 100 / 50 = 128 rig pixels wide.
Vector2 RigSize(const Sprite& sprite) {
    const Rect rect = sprite.PixelRect();
    const float toRig = RIG_PIXELS_PER_UNIT / sprite.PixelsPerUnit();
    return {rect.width * toRig, rect.height * toRig};
}

} // namespace

std::shared_ptr<Attachment> CloneOntoSprite(const Attachment& source, const std::shared_ptr<Sprite>& sprite,
                                            const Material* materialSource, const RemapOptions& options) {
    if (!sprite || !sprite->GetTexture()) {
        Log::Warning("Cannot remap attachment " + source.Name() + ": no sprite");
        return nullptr;
    }
    if (source.Kind() == AttachmentKind::Region) {
        auto clone = static_cast<const RegionAttachment&>(source).Copy();
        PointAtSprite(clone->picture, *sprite, materialSource, options.premultipliedAlpha);
        if (options.useSpriteSize) {
            const Vector2 size = RigSize(*sprite);
            clone->width = size.x, clone->height = size.y;
        }
        return clone;
    }
    if (source.Kind() == AttachmentKind::Mesh) {
        const auto& mesh = static_cast<const MeshAttachment&>(source);
        std::shared_ptr<MeshAttachment> clone = mesh.NewLinkedMesh();
        // SetGeometry drops the parent link and stores copies. The accessors of a linked source
        // answer with its parent's geometry, so this works for linked meshes too.
        if (!options.linkMeshes) clone->SetGeometry(mesh.Vertices(), mesh.RegionUVs(), mesh.Triangles());
        PointAtSprite(clone->picture, *sprite, materialSource, options.premultipliedAlpha);
        if (options.useSpriteSize) {
            const Vector2 size = RigSize(*sprite);
            clone->width = size.x, clone->height = size.y;
        }
        return clone;
    }
    Log::Warning("Cannot remap attachment " + source.Name() + ": it draws no picture");
    return nullptr;
}

} // namespace Engine::Skeleton
