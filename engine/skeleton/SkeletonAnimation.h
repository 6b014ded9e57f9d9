#pragma once
#include <memory>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/WorldRenderable.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace Engine {
class Texture;
}

namespace Engine::Skeleton {

// A rig in the scene: owns a skeleton and its animation state, advances them in the frame's animation step
// (notifications are delivered there, on the main thread) and draws the slots in draw order with their
// colours, on its sorting layer. Rig pixels become world units at RIG_PIXELS_PER_UNIT, through the object's
// transform.
class SkeletonAnimation : public WorldRenderable {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // A new skeleton in its setup pose and an empty animation state; nullptr data leaves the component
    // empty (it draws nothing) and answers false.
    bool SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // nullptr until data was set.
    Skeleton* GetSkeleton() { return m_Skeleton.get(); }
    AnimationState* GetAnimationState() { return m_State.get(); }

    // Multiplies the frame's delta time for this rig.
    float timeScale = 1;

    // Advances time by deltaSeconds, poses the skeleton and delivers the notifications.
    void Advance(float deltaSeconds);
    // The animation step: advances every enabled rig on an active object by the frame's delta time.
    static void AdvanceAll();

    // One draw call's worth of the rig: consecutive slots with the same texture.
    struct Batch {
        Texture* texture = nullptr;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    // Builds the world-space triangles of the current pose (done by Draw; public for tools and benchmarks).
    // Reuses its buffers: no allocation once they have grown to the rig's size.
    void PrepareDrawData();
    const std::vector<RenderVertex>& Vertices() const { return m_Vertices; }
    const std::vector<int>& Indices() const { return m_Indices; }
    const std::vector<Batch>& Batches() const { return m_Batches; }

    void Draw(RenderContext& context) override;

protected:
    void OnEnable() override;

private:
    void AddTriangles(Texture* texture, int vertexCount, const int* indices, int indexCount);

    std::unique_ptr<Skeleton> m_Skeleton;
    std::unique_ptr<AnimationState> m_State;
    std::vector<RenderVertex> m_Vertices;
    std::vector<int> m_Indices;
    std::vector<Batch> m_Batches;
};

} // namespace Engine::Skeleton
