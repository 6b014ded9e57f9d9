/*
 * Looks up parts of a rig by exact name with linear searches, giving -1 or nullptr for an unknown
 * name. If names repeat, the first entry wins.
 */
#include "engine/skeleton/SkeletonData.h"

namespace Engine::Skeleton {

namespace {
template <typename List> int IndexByName(const List& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}
} // namespace

int SkeletonData::FindBoneIndex(std::string_view boneName) const { return IndexByName(bones, boneName); }
int SkeletonData::FindSlotIndex(std::string_view slotName) const { return IndexByName(slots, slotName); }
int SkeletonData::FindEventIndex(std::string_view eventName) const { return IndexByName(events, eventName); }

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& skin : skins)
        if (skin->Name() == skinName) return skin;
    return nullptr;
}

// The pointer leads into the animations vector, so it holds only while this data lives and that
// vector is not changed.
const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const Animation& animation : animations)
        if (animation.Name() == animationName) return &animation;
    return nullptr;
}

} // namespace Engine::Skeleton
