#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Mooncap::Helper {

// A multicast list of parameterless callbacks that outlives scenes (a static "action"). Add answers a token
// for Remove; Invoke calls a copy of the list, so a callback may add or remove callbacks while it runs.
class StaticAction {
public:
    using Token = uint64_t;
    Token Add(std::function<void()> callback) {
        m_Callbacks.emplace_back(++m_Next, std::move(callback));
        return m_Next;
    }
    void Remove(Token token) {
        std::erase_if(m_Callbacks, [token](const auto& entry) { return entry.first == token; });
    }
    bool Empty() const { return m_Callbacks.empty(); }
    size_t Count() const { return m_Callbacks.size(); }
    void Invoke() const {
        const auto callbacks = m_Callbacks;
        for (const auto& entry : callbacks) entry.second();
    }
    void Clear() { m_Callbacks.clear(); }

private:
    std::vector<std::pair<Token, std::function<void()>>> m_Callbacks;
    Token m_Next = 0;
};

} // namespace Mooncap::Helper
