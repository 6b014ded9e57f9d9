#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/BoneMatrix.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine::Skeleton {

// A bone's current local pose (relative to its parent) and its frame in rig space.
struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    BoneMatrix world;
};

// A slot's current colour (alpha 0 hides it) and attachment.
struct Slot {
    const SlotData* data = nullptr;
    int index = 0;
    Color color = Color::White();
    std::string attachmentName;
    // The attachment found under attachmentName in the skeleton's skin or the default skin; may be null.
    std::shared_ptr<Attachment> attachment;

    void SetAlpha(float alpha) { color.a = alpha; }
};

// One posed instance of shared skeleton data.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *m_Data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return m_Data; }

    std::vector<Bone>& Bones() { return m_Bones; }
    const std::vector<Bone>& Bones() const { return m_Bones; }
    std::vector<Slot>& Slots() { return m_Slots; }
    const std::vector<Slot>& Slots() const { return m_Slots; }
    // Slot indices, first drawn first.
    const std::vector<int>& DrawOrder() const { return m_DrawOrder; }

    Bone* FindBone(std::string_view name);
    // nullptr for a name the skeleton does not have.
    Slot* FindSlot(std::string_view name);
    int FindSlotIndex(std::string_view name) const { return m_Data->FindSlotIndex(name); }
    Slot* SlotAt(int index) {
        return index >= 0 && index < static_cast<int>(m_Slots.size()) ? &m_Slots[static_cast<size_t>(index)] : nullptr;
    }

    // The current skin (may be null: only the default skin is used then).
    const std::shared_ptr<Skin>& GetSkin() const { return m_Skin; }
    // Every slot then shows the attachment of its current name in the new skin (or the default skin).
    void SetSkin(std::shared_ptr<Skin> skin);
    // By name in the skeleton data; an unknown name logs one error and changes nothing.
    bool SetSkin(std::string_view skinName);

    // From the current skin, then the default skin; nullptr when neither has it.
    std::shared_ptr<Attachment> GetAttachment(int slotIndex, std::string_view attachmentName) const;
    // Shows the named attachment in the slot; an empty name shows nothing. False (and a log line) when the
    // slot does not exist or no skin has that attachment for it.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    // The same by index, without log lines (animations key names that a skin may lack).
    void SetSlotAttachment(int slotIndex, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Setup colour and setup attachment of every slot: this also undoes any hiding.
    void SetSlotsToSetupPose();

    // Multiplied with every slot's colour when drawn.
    Color color = Color::White();

    // Frames of all bones from their local poses.
    void UpdateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> m_Data;
    std::vector<Bone> m_Bones;
    std::vector<Slot> m_Slots;
    std::vector<int> m_DrawOrder;
    std::shared_ptr<Skin> m_Skin;
};

} // namespace Engine::Skeleton
