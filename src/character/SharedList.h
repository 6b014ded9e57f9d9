#pragma once
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Mooncap::Character {

// A read-only list whose copies share one set of items: a costume record handed out as a copy keeps
// the catalogue's rule arrays instead of duplicating them. Never null: a new list is empty.
template <typename T> class SharedList {
public:
    SharedList() : m_Items(Empty()) {}
    SharedList(std::vector<T> items) : m_Items(std::make_shared<const std::vector<T>>(std::move(items))) {}
    SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}

    const std::vector<T>& Items() const { return *m_Items; }
    auto begin() const { return m_Items->begin(); }
    auto end() const { return m_Items->end(); }
    size_t size() const { return m_Items->size(); }
    bool empty() const { return m_Items->empty(); }
    const T& operator[](size_t index) const { return (*m_Items)[index]; }
    // True when both hold the very same items (not merely equal ones).
    bool SharesItemsWith(const SharedList& other) const { return m_Items == other.m_Items; }

private:
    static const std::shared_ptr<const std::vector<T>>& Empty() {
        static const auto empty = std::make_shared<const std::vector<T>>();
        return empty;
    }
    std::shared_ptr<const std::vector<T>> m_Items;
};

} // namespace Mooncap::Character
