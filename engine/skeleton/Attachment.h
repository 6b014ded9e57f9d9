#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/BoneMatrix.h"
#include "engine/skeleton/Material.h"

namespace Engine {
class Texture;
}

namespace Engine::Skeleton {

// All rig geometry is in rig pixels (y up), RIG_PIXELS_PER_UNIT of them to a world unit.
inline constexpr float RIG_PIXELS_PER_UNIT = 100;

enum class AttachmentKind { Region, Mesh, BoundingBox, Point };

// Something a slot can show: a picture (region, mesh) or a non-rendering shape (bounding box, point).
// Attachments are shared between skins and skeletons; changing one after it was put in a skin changes it
// everywhere, so the runtime makes copies where a variant is needed.
class Attachment {
public:
    virtual ~Attachment() = default;
    const std::string& Name() const { return m_Name; }
    AttachmentKind Kind() const { return m_Kind; }
    bool Renders() const { return m_Kind == AttachmentKind::Region || m_Kind == AttachmentKind::Mesh; }

protected:
    Attachment(std::string name, AttachmentKind kind) : m_Name(std::move(name)), m_Kind(kind) {}
    Attachment(const Attachment&) = default;

private:
    std::string m_Name;
    AttachmentKind m_Kind;
};

// Where a picture lives: a rectangle of a material's texture, in texture pixels with y counted from the top
// row. The material is either kept alive by the picture (owned) or only referred to (borrowed: the owner,
// for example the caller of a repack, decides its lifetime; a dead material draws nothing).
class PictureRef {
public:
    void Own(std::shared_ptr<Material> material) {
        m_Owned = material;
        m_Borrowed = material;
    }
    void Borrow(const std::shared_ptr<Material>& material) {
        m_Owned.reset();
        m_Borrowed = material;
    }
    std::shared_ptr<Material> GetMaterial() const { return m_Owned ? m_Owned : m_Borrowed.lock(); }
    bool OwnsMaterial() const { return m_Owned != nullptr; }

    Rect pixelRect;
    // The picture's name in the rig file (diagnostics and repack bookkeeping).
    std::string pictureName;

private:
    std::shared_ptr<Material> m_Owned;
    std::weak_ptr<Material> m_Borrowed;
};

// A picture placed on its bone: centred at (x, y), turned and scaled, width × height rig pixels.
class RegionAttachment final : public Attachment {
public:
    explicit RegionAttachment(std::string name) : Attachment(std::move(name), AttachmentKind::Region) {}
    std::shared_ptr<RegionAttachment> Copy() const { return std::make_shared<RegionAttachment>(*this); }

    // Corners in rig space through the bone: bottom left, bottom right, top right, top left.
    void ComputeCorners(const BoneMatrix& bone, Vector2 out[4]) const;

    PictureRef picture;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color = Color::White();
};

// A textured triangle mesh on its bone. Vertex positions are in the bone's space (rig pixels); texture
// coordinates are fractions of the picture's rectangle (0..1, v down), so a mesh keeps its uvs when its
// picture moves to another texture. A linked mesh shares the geometry of its parent and has its own picture.
class MeshAttachment final : public Attachment, public std::enable_shared_from_this<MeshAttachment> {
public:
    explicit MeshAttachment(std::string name) : Attachment(std::move(name), AttachmentKind::Mesh) {}
    // A mesh of the same name and colour linked to this mesh (or to its parent when this one is linked):
    // it shares that geometry and has no picture yet.
    std::shared_ptr<MeshAttachment> NewLinkedMesh() const;

    const std::vector<Vector2>& Vertices() const { return Geometry().m_Vertices; }
    const std::vector<Vector2>& RegionUVs() const { return Geometry().m_RegionUVs; }
    const std::vector<int>& Triangles() const { return Geometry().m_Triangles; }
    // Own geometry; on a linked mesh this unlinks it.
    void SetGeometry(std::vector<Vector2> vertices, std::vector<Vector2> regionUVs, std::vector<int> triangles);
    const std::shared_ptr<const MeshAttachment>& ParentMesh() const { return m_Parent; }

    PictureRef picture;
    Color color = Color::White();
    // Size of the picture the mesh was made for, in rig pixels (informational: geometry decides the drawing).
    float width = 0, height = 0;

private:
    const MeshAttachment& Geometry() const { return m_Parent ? *m_Parent : *this; }

    std::vector<Vector2> m_Vertices;
    std::vector<Vector2> m_RegionUVs;
    std::vector<int> m_Triangles;
    std::shared_ptr<const MeshAttachment> m_Parent;
};

// A polygon in the bone's space (hit areas); never drawn.
class BoundingBoxAttachment final : public Attachment {
public:
    explicit BoundingBoxAttachment(std::string name) : Attachment(std::move(name), AttachmentKind::BoundingBox) {}
    std::vector<Vector2> polygon;
};

// A marked point and direction on the bone (where effects start); never drawn.
class PointAttachment final : public Attachment {
public:
    explicit PointAttachment(std::string name) : Attachment(std::move(name), AttachmentKind::Point) {}
    float x = 0, y = 0, rotation = 0;
};

} // namespace Engine::Skeleton
