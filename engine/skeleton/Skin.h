#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/skeleton/Attachment.h"

namespace Engine::Skeleton {

// A named set of attachments, each stored under (slot index, attachment name). A skin holds shared
// attachments: copying a skin's attachments into another shares the same objects.
class Skin {
public:
    explicit Skin(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }

    // Replaces what was stored under the same slot and name; nullptr removes it. A negative slot is ignored.
    void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment);
    // nullptr when there is none.
    std::shared_ptr<Attachment> GetAttachment(int slotIndex, std::string_view name) const;
    // Adds every attachment of `other`, replacing ones with the same slot and name; nullptr adds nothing.
    void CopyAttachmentsFrom(const Skin* other);

    struct KeyLess {
        using is_transparent = void;
        template <typename A, typename B> bool operator()(const A& left, const B& right) const {
            if (left.first != right.first) return left.first < right.first;
            return std::string_view(left.second) < std::string_view(right.second);
        }
    };
    using Key = std::pair<int, std::string>;
    using Entries = std::map<Key, std::shared_ptr<Attachment>, KeyLess>;
    // In order of slot index, then name.
    const Entries& GetEntries() const { return m_Entries; }
    size_t Count() const { return m_Entries.size(); }

private:
    std::string m_Name;
    Entries m_Entries;
};

} // namespace Engine::Skeleton
