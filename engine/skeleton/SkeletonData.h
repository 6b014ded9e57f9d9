#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Material.h"
#include "engine/skeleton/Skin.h"

namespace Engine::Skeleton {

// Setup pose of a bone, relative to its parent (rig pixels, degrees). Parents come before their children.
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

// A place in the draw order (first drawn first) that shows one attachment at a time.
struct SlotData {
    std::string name;
    int bone = 0;
    // Setup attachment; empty shows nothing.
    std::string attachmentName;
    Color color = Color::White();
};

struct EventData {
    std::string name;
};

// Everything loaded from one rig file, shared by every skeleton made from it. Not changed after loading,
// except that callers may add skins and attachments of their own making.
class SkeletonData {
public:
    static constexpr const char* DEFAULT_SKIN_NAME = "default";

    std::string name;
    // The file it was loaded from (log lines).
    std::string sourceFile;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<Skin>> skins;
    std::vector<EventData> events;
    std::vector<Animation> animations;
    // One per picture the rig's attachments use; attachments borrow them.
    std::vector<std::shared_ptr<Material>> materials;

    int FindBoneIndex(std::string_view boneName) const;
    int FindSlotIndex(std::string_view slotName) const;
    // nullptr when there is none; no log line (callers decide whether that is a fault).
    std::shared_ptr<Skin> FindSkin(std::string_view skinName) const;
    const std::shared_ptr<Skin>& DefaultSkin() const { return m_DefaultSkin; }
    void SetDefaultSkin(std::shared_ptr<Skin> skin) { m_DefaultSkin = std::move(skin); }
    const Animation* FindAnimation(std::string_view animationName) const;
    int FindEventIndex(std::string_view eventName) const;

private:
    std::shared_ptr<Skin> m_DefaultSkin;
};

} // namespace Engine::Skeleton
