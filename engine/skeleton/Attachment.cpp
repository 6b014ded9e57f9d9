#include "engine/skeleton/Attachment.h"

namespace Engine::Skeleton {

void RegionAttachment::ComputeCorners(const BoneMatrix& bone, Vector2 out[4]) const {
    const BoneMatrix local = BoneMatrix::FromLocal(x, y, rotation, scaleX, scaleY);
    const BoneMatrix frame = bone * local;
    const float halfW = width * 0.5f, halfH = height * 0.5f;
    out[0] = frame.Apply({-halfW, -halfH});
    out[1] = frame.Apply({halfW, -halfH});
    out[2] = frame.Apply({halfW, halfH});
    out[3] = frame.Apply({-halfW, halfH});
}

std::shared_ptr<MeshAttachment> MeshAttachment::NewLinkedMesh() const {
    auto linked = std::make_shared<MeshAttachment>(Name());
    linked->color = color;
    linked->width = width;
    linked->height = height;
    // Links always point at a geometry owner, so a chain of links stays one step long.
    if (m_Parent) {
        linked->m_Parent = m_Parent;
    } else if (auto self = weak_from_this().lock()) {
        linked->m_Parent = std::move(self);
    } else {
        // Not held by a shared pointer: nothing can keep this mesh alive, so the link gets its own geometry.
        linked->SetGeometry(m_Vertices, m_RegionUVs, m_Triangles);
    }
    return linked;
}

void MeshAttachment::SetGeometry(std::vector<Vector2> vertices, std::vector<Vector2> regionUVs,
                                 std::vector<int> triangles) {
    m_Parent.reset();
    m_Vertices = std::move(vertices);
    m_RegionUVs = std::move(regionUVs);
    m_Triangles = std::move(triangles);
}

} // namespace Engine::Skeleton
