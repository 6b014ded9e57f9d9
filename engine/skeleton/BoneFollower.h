#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Engine::Skeleton {

class SkeletonAnimation;

// Keeps its object on a bone of the rig it sits under (the nearest SkeletonAnimation up the parent chain),
// so that colliders of body parts ride on the animated rig. Follows after the animation step (LateUpdate);
// the object's own z is kept.
class BoneFollower : public Component {
public:
    void SetBoneName(std::string boneName) { m_BoneName = std::move(boneName); }
    const std::string& BoneName() const { return m_BoneName; }
    // Also turn with the bone (on by default).
    bool followRotation = true;

    // Moves the object onto the bone now; false (nothing moved) without a rig, skeleton or such a bone.
    bool Follow();

protected:
    void LateUpdate() override { Follow(); }

private:
    SkeletonAnimation* FindRig() const;
    std::string m_BoneName;
};

} // namespace Engine::Skeleton
