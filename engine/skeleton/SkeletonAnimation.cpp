/*
 * Advances the rigs once per frame and turns their poses into textured triangles. Each rig enters
 * a shared list when constructed and leaves it when destroyed; the animation step walks that list.
 * Drawing is separate: PrepareDrawData rebuilds vertices, indices and batches from the bone frames
 * left by the last advance, and Draw submits one call per batch. The batches hold plain texture
 * pointers and own nothing.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/FrameSystems.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"

namespace Engine::Skeleton {

namespace {

// A function-local static is built on first use, so the list exists before the first rig
// registers, whatever the order of static initialisation.
std::vector<SkeletonAnimation*>& LiveRigs() {
    static std::vector<SkeletonAnimation*> rigs;
    return rigs;
}

constexpr int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Texture coordinates (0..1, v down) of a point given as a fraction of the picture's rectangle.
struct PictureUV {
    float u0 = 0, v0 = 0, du = 0, dv = 0;
    PictureUV(const PictureRef& picture, const Texture& texture) {
        const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
        // For a 256 pixel wide texture and a picture at x 64 with width 32, u0 is 0.25 and du
        // 0.125, so At(1, 0) gives u 0.375.
        u0 = picture.pixelRect.x / w, v0 = picture.pixelRect.y / h;
        du = picture.pixelRect.width / w, dv = picture.pixelRect.height / h;
    }
    Vector2 At(float fu, float fv) const { return {u0 + fu * du, v0 + fv * dv}; }
};

} // namespace

SkeletonAnimation::SkeletonAnimation() { LiveRigs().push_back(this); }

SkeletonAnimation::~SkeletonAnimation() { std::erase(LiveRigs(), this); }

bool SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_State.reset();
    m_Skeleton.reset();
    if (!data) return false;
    // The skeleton copies the pointer and the state takes it over; the other order would hand the
    // skeleton an empty pointer.
    m_Skeleton = std::make_unique<Skeleton>(data);
    m_State = std::make_unique<AnimationState>(std::move(data));
    return true;
}

void SkeletonAnimation::OnEnable() {
    // Added again on every enable: tests and scene resets may clear the frame systems.
    FrameSystems::Add(FramePhase::Animation, "SkeletonAnimation", &SkeletonAnimation::AdvanceAll);
}

void SkeletonAnimation::Advance(float deltaSeconds) {
    // Skeleton and state are set and reset together, so testing one covers both.
    if (!m_Skeleton) return;
    // A negative timeScale counts as 0: the rig stands still instead of playing backwards.
    m_State->Update(deltaSeconds * std::max(0.0f, timeScale));
    m_State->Apply(*m_Skeleton);
    m_Skeleton->UpdateWorldTransform();
    // Comes last so that handlers see bone frames that already match the new pose.
    m_State->DeliverNotifications();
}

void SkeletonAnimation::AdvanceAll() {
    const float delta = Time::DeltaTime();
    auto& rigs = LiveRigs();
    // Handlers may create rigs (added at the end, first advanced next frame) or destroy them.
    const size_t count = rigs.size();
    for (size_t i = 0; i < count && i < rigs.size(); ++i)
        if (rigs[i]->IsActiveAndEnabled() && !rigs[i]->IsDestroyed()) rigs[i]->Advance(delta);
}

void SkeletonAnimation::AddTriangles(Texture* texture, int vertexCount, const int* indices, int indexCount) {
    // The vertices were just appended; indices are made relative to the batch's first vertex.
    const int firstNew = static_cast<int>(m_Vertices.size()) - vertexCount;
    // Only the last batch can be extended. Slots with textures A, B, A give three batches, since
    // joining the two A parts would change which slot covers which.
    if (m_Batches.empty() || m_Batches.back().texture != texture)
        m_Batches.push_back({texture, firstNew, 0, static_cast<int>(m_Indices.size()), 0});
    Batch& batch = m_Batches.back();
    // With one quad already in the batch, the next has firstNew 4 and firstVertex 0, so its
    // indices 0 1 2 0 2 3 are stored as 4 5 6 4 6 7. A new batch has offset 0.
    const int offset = firstNew - batch.firstVertex;
    for (int i = 0; i < indexCount; ++i) m_Indices.push_back(indices[i] + offset);
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
}

void SkeletonAnimation::PrepareDrawData() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
    if (!m_Skeleton) return;
    const Affine toWorld = transform().LocalToWorld();
    constexpr float toUnits = 1.0f / RIG_PIXELS_PER_UNIT;
    // Takes a point in rig pixels, scales it to units, applies the object's transform and drops z.
    auto world = [&](Vector2 rig) {
        const Vector3 p = toWorld.Point({rig.x * toUnits, rig.y * toUnits, 0});
        return Vector2{p.x, p.y};
    };
    const auto& bones = m_Skeleton->Bones();
    const auto& slots = m_Skeleton->Slots();
    for (int slotIndex : m_Skeleton->DrawOrder()) {
        const Slot& slot = slots[static_cast<size_t>(slotIndex)];
        const Attachment* attachment = slot.attachment.get();
        if (!attachment || !attachment->Renders()) continue;
        const BoneMatrix& bone = bones[static_cast<size_t>(slot.data->bone)].world;
        // Colours multiply from skeleton to slot to attachment: alphas 0.5, 0.5 and 1 give 0.25.
        const Color slotColor = Multiply(m_Skeleton->color, slot.color);
        if (attachment->Kind() == AttachmentKind::Region) {
            const auto& region = static_cast<const RegionAttachment&>(*attachment);
            const Color color = Multiply(slotColor, region.color);
            if (!(color.a > 0)) continue;
            const std::shared_ptr<Material> material = region.picture.GetMaterial();
            // A material may lack a texture, so both are tested. Skipping here, before any vertex
            // is added, keeps the vertex buffer and the batches in step.
            Texture* texture = material ? material->GetTexture().get() : nullptr;
            if (!texture) continue;
            Vector2 corners[4];
            region.ComputeCorners(bone, corners);
            const PictureUV uv(region.picture, *texture);
            // Corners bottom left, bottom right, top right, top left; v runs down the picture.
            m_Vertices.push_back({world(corners[0]), uv.At(0, 1), color});
            m_Vertices.push_back({world(corners[1]), uv.At(1, 1), color});
            m_Vertices.push_back({world(corners[2]), uv.At(1, 0), color});
            m_Vertices.push_back({world(corners[3]), uv.At(0, 0), color});
            AddTriangles(texture, 4, QUAD_INDICES, 6);
        } else {
            // Whatever renders and is not a region is cast to a mesh, so a new drawable kind needs
            // its own branch before this one.
            const auto& mesh = static_cast<const MeshAttachment&>(*attachment);
            const Color color = Multiply(slotColor, mesh.color);
            if (!(color.a > 0)) continue;
            const std::shared_ptr<Material> material = mesh.picture.GetMaterial();
            Texture* texture = material ? material->GetTexture().get() : nullptr;
            if (!texture) continue;
            const PictureUV uv(mesh.picture, *texture);
            const auto& vertices = mesh.Vertices();
            const auto& uvs = mesh.RegionUVs();
            // RegionUVs must have an entry for every vertex, as both are read with the same index.
            // The slot's single bone moves all the vertices.
            for (size_t i = 0; i < vertices.size(); ++i)
                m_Vertices.push_back({world(bone.Apply(vertices[i])), uv.At(uvs[i].x, uvs[i].y), color});
            const auto& triangles = mesh.Triangles();
            AddTriangles(texture, static_cast<int>(vertices.size()), triangles.data(),
                         static_cast<int>(triangles.size()));
        }
    }
}

void SkeletonAnimation::Draw(RenderContext& context) {
    PrepareDrawData();
    // Each call gets only its own slice of the vertices, which is why AddTriangles stores indices
    // relative to the batch's first vertex.
    for (const Batch& batch : m_Batches)
        context.DrawTriangles(
            batch.texture,
            std::span<const RenderVertex>(m_Vertices)
                .subspan(static_cast<size_t>(batch.firstVertex), static_cast<size_t>(batch.vertexCount)),
            std::span<const int>(m_Indices).subspan(static_cast<size_t>(batch.firstIndex),
                                                    static_cast<size_t>(batch.indexCount)));
}

} // namespace Engine::Skeleton
