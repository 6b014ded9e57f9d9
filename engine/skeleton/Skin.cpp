/*
 * Stores and looks up attachments in one ordered map, where storing nullptr erases the key, so a
 * stored entry is never null and loops over the entries can dereference it.
 */
#include "engine/skeleton/Skin.h"

namespace Engine::Skeleton {

void Skin::SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment) {
    if (slotIndex < 0) return;
    if (!attachment) {
        // The string_view key works because KeyLess is transparent, so no std::string is built.
        auto found = m_Entries.find(std::pair<int, std::string_view>(slotIndex, name));
        if (found != m_Entries.end()) m_Entries.erase(found);
        return;
    }
    m_Entries.insert_or_assign(Key{slotIndex, name}, std::move(attachment));
}

std::shared_ptr<Attachment> Skin::GetAttachment(int slotIndex, std::string_view name) const {
    auto found = m_Entries.find(std::pair<int, std::string_view>(slotIndex, name));
    return found == m_Entries.end() ? nullptr : found->second;
}

void Skin::CopyAttachmentsFrom(const Skin* other) {
    if (!other || other == this) return;
    for (const auto& [key, attachment] : other->m_Entries) m_Entries.insert_or_assign(key, attachment);
}

} // namespace Engine::Skeleton
