/*
 * Holds the changing pose of one rig instance, while names, setup values and skins are read from
 * the shared data. Callers or animations change local bone values, and UpdateWorldTransform must
 * run afterwards to turn them into frames in rig space. Each slot stores an attachment name beside
 * the attachment it resolves to, and GetAttachment does that lookup for every path that changes a
 * name or the skin.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"

namespace Engine::Skeleton {

// data must not be null, as it is read at once. Bones and slots point into its vectors, which
// m_Data keeps alive and which must not be resized afterwards.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {
    m_Bones.resize(m_Data->bones.size());
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        m_Bones[i].data = &m_Data->bones[i];
        m_Bones[i].parent = m_Data->bones[i].parent;
    }
    m_Slots.resize(m_Data->slots.size());
    m_DrawOrder.resize(m_Slots.size());
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        m_Slots[i].data = &m_Data->slots[i];
        m_Slots[i].index = static_cast<int>(i);
        m_DrawOrder[i] = static_cast<int>(i);
    }
    // Needs the data pointers and slot indices filled in above. No skin is set yet, so setup
    // attachments come from the default skin.
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = m_Data->FindBoneIndex(name);
    return index < 0 ? nullptr : &m_Bones[static_cast<size_t>(index)];
}

Slot* Skeleton::FindSlot(std::string_view name) { return SlotAt(m_Data->FindSlotIndex(name)); }

void Skeleton::SetSkin(std::shared_ptr<Skin> skin) {
    m_Skin = std::move(skin);
    // Names stay as they are even when the new skin lacks them, so a slot left empty here fills
    // again under a later skin that has the name.
    for (Slot& slot : m_Slots)
        slot.attachment = slot.attachmentName.empty() ? nullptr : GetAttachment(slot.index, slot.attachmentName);
}

bool Skeleton::SetSkin(std::string_view skinName) {
    std::shared_ptr<Skin> skin = m_Data->FindSkin(skinName);
    if (!skin) {
        Log::Error("Rig " + m_Data->name + " has no skin " + std::string(skinName));
        return false;
    }
    SetSkin(std::move(skin));
    return true;
}

std::shared_ptr<Attachment> Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    if (m_Skin)
        if (auto found = m_Skin->GetAttachment(slotIndex, attachmentName)) return found;
    // The second test avoids searching the default skin twice when it is also the current one.
    if (const auto& fallback = m_Data->DefaultSkin(); fallback && fallback != m_Skin)
        return fallback->GetAttachment(slotIndex, attachmentName);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    const int index = m_Data->FindSlotIndex(slotName);
    if (index < 0) {
        Log::Warning("Rig " + m_Data->name + " has no slot " + std::string(slotName));
        return false;
    }
    // Checked before anything is written, so a refused name leaves the slot showing what it had.
    if (!attachmentName.empty() && !GetAttachment(index, attachmentName)) {
        Log::Warning("Rig " + m_Data->name + " has no attachment " + std::string(attachmentName) + " for slot " +
                     std::string(slotName));
        return false;
    }
    SetSlotAttachment(index, attachmentName);
    return true;
}

void Skeleton::SetSlotAttachment(int slotIndex, std::string_view attachmentName) {
    Slot* slot = SlotAt(slotIndex);
    if (!slot) return;
    // Animations key the same name every frame: only a change looks the attachment up again.
    if (slot->attachmentName == attachmentName && (slot->attachment || attachmentName.empty())) return;
    // The name is kept even if the lookup below finds nothing; the next call with that name then
    // searches again, because the attachment is null.
    slot->attachmentName.assign(attachmentName);
    slot->attachment = attachmentName.empty() ? nullptr : GetAttachment(slotIndex, attachmentName);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

// Leaves the world frames stale until UpdateWorldTransform runs.
void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : m_Bones) {
        const BoneData& setup = *bone.data;
        bone.x = setup.x, bone.y = setup.y, bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX, bone.scaleY = setup.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : m_Slots) {
        slot.color = slot.data->color;
        slot.attachmentName = slot.data->attachmentName;
        slot.attachment = slot.attachmentName.empty() ? nullptr : GetAttachment(slot.index, slot.attachmentName);
    }
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : m_Bones) {
        const BoneMatrix local = BoneMatrix::FromLocal(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        // The loader guarantees parents come first, so the parent's frame is already up to date.
        bone.world = bone.parent >= 0 ? m_Bones[static_cast<size_t>(bone.parent)].world * local : local;
    }
}

} // namespace Engine::Skeleton
