#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Corvane::Studio {

// A class-wide notification of a studio package (e.g. ParentalGateManager::OnNumberButtonClicked): listeners
// subscribe under an owner (usually `this`) when they are enabled and unsubscribe when they are disabled.
// An owner holds one callback; subscribing again replaces it. Raise calls the listeners in subscription order;
// one unsubscribed during a raise (itself or another) is not called after that. Main thread only.
template <typename... Args> class Notification {
public:
    using Callback = std::function<void(Args...)>;

    void Subscribe(const void* owner, Callback callback) {
        for (Entry& entry : m_Entries)
            if (entry.owner == owner) {
                entry.callback = std::move(callback);
                return;
            }
        m_Entries.push_back({owner, std::move(callback), ++m_NextId});
    }
    void Unsubscribe(const void* owner) {
        std::erase_if(m_Entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }
    bool IsSubscribed(const void* owner) const {
        return std::any_of(m_Entries.begin(), m_Entries.end(), [owner](const Entry& e) { return e.owner == owner; });
    }
    size_t Count() const { return m_Entries.size(); }
    void Clear() { m_Entries.clear(); }

    void Raise(Args... args) const {
        // Copies: a callback may unsubscribe or subscribe while it runs.
        const std::vector<Entry> entries = m_Entries;
        for (const Entry& entry : entries) {
            const bool live =
                std::any_of(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.id == entry.id; });
            if (live && entry.callback) entry.callback(args...);
        }
    }

private:
    struct Entry {
        const void* owner;
        Callback callback;
        unsigned long id; // a replaced callback keeps its place and its id
    };
    std::vector<Entry> m_Entries;
    unsigned long m_NextId = 0;
};

} // namespace Corvane::Studio
