#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::UI {

// Callbacks of a widget (a button's click, a toggle's or scroll bar's value change), called in the order they
// were added. A listener may add or remove listeners while being called: the call goes to the list as it was
// when it began. A listener that throws is logged and the others still run.
template <typename... Args> class Listeners {
public:
    using Callback = std::function<void(Args...)>;
    using Id = uint64_t;

    // The id removes it again; an empty function is not added (returns 0).
    Id AddListener(Callback callback) {
        if (!callback) return 0;
        m_Entries.push_back({++m_LastId, std::move(callback)});
        return m_LastId;
    }
    void RemoveListener(Id id) {
        std::erase_if(m_Entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_Entries.clear(); }
    size_t Count() const { return m_Entries.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = m_Entries;
        for (const Entry& entry : snapshot) {
            // Removed by an earlier listener of this call: not called.
            if (!Contains(entry.id)) continue;
            try {
                entry.callback(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("A UI listener failed: ") + e.what());
            }
        }
    }

private:
    struct Entry {
        Id id;
        Callback callback;
    };
    bool Contains(Id id) const {
        for (const Entry& e : m_Entries)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> m_Entries;
    Id m_LastId = 0;
};

} // namespace Engine::UI
