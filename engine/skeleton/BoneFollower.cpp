/*
 * Places an object on a named bone by searching the parent chain for a rig, looking up the bone in
 * its skeleton and converting the bone's rig position to world space. The lookup is repeated on
 * each call, so a changed bone name takes effect at the next Follow.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Engine::Skeleton {

SkeletonAnimation* BoneFollower::FindRig() const {
    // Looked up each time rather than kept: a kept pointer would outlive a destroyed rig.
    for (Transform* t = transform().Parent(); t; t = t->Parent())
        if (auto* rig = t->gameObject().GetComponent<SkeletonAnimation>()) return rig;
    return nullptr;
}

bool BoneFollower::Follow() {
    SkeletonAnimation* rig = FindRig();
    Skeleton* skeleton = rig ? rig->GetSkeleton() : nullptr;
    Bone* bone = skeleton ? skeleton->FindBone(m_BoneName) : nullptr;
    if (!bone) return false;
    const Transform& rigTransform = rig->transform();
    const Vector3 current = transform().Position();
    // Rig pixels become the rig's local units first: a bone at (250, 100) is the local point (2.5,
    // 1).
    const Vector3 onBone =
        rigTransform.TransformPoint({bone->world.x / RIG_PIXELS_PER_UNIT, bone->world.y / RIG_PIXELS_PER_UNIT, 0});
    transform().SetPosition({onBone.x, onBone.y, current.z});
    if (followRotation) transform().SetRotation(rigTransform.Rotation() + bone->world.RotationDegrees());
    return true;
}

} // namespace Engine::Skeleton
