#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

// A reference to a scene object (a GameObject, a component, or an interface a component implements) that may
// be destroyed while it is held across frames: Get answers nullptr from the moment the object is destroyed,
// and stays nullptr after its memory has been released or reused. The check is constant time: the reference
// shares a small block with the object, which the object marks when its memory goes. Main thread only.
template <typename T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) { Set(target); } // NOLINT: a plain pointer converts

    void Set(T* target) {
        const Object* owner = OwnerOf(target);
        m_Target = owner ? target : nullptr;
        m_Owner = owner;
        m_Life = owner ? owner->LifeBlock() : nullptr;
    }
    void Reset() { Set(nullptr); }

    T* Get() const {
        if (!m_Life || m_Life->freed || m_Owner->IsDestroyed()) return nullptr;
        return m_Target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether this refers to that very address (alive or not); no dereference.
    bool Is(const void* other) const { return m_Target && m_Target == other; }

private:
    static const Object* OwnerOf(T* target) {
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return target;
        else
            return dynamic_cast<const Object*>(target);
    }

    T* m_Target = nullptr;
    const Object* m_Owner = nullptr;
    std::shared_ptr<const ObjectLife> m_Life;
};

} // namespace Engine
