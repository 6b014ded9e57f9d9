#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Engine {

// A reference to a component that may be destroyed while it is held (a widget's target graphic, the element a
// touch went down on): Get answers nullptr once the component is gone, even when its memory has been reused.
template <typename T> class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* target) { Set(target); } // NOLINT: a plain pointer converts

    void Set(T* target) {
        m_Target = target;
        m_Component = dynamic_cast<Component*>(target);
        m_Id = m_Component ? m_Component->InstanceId() : 0;
        if (!m_Component) m_Target = nullptr;
    }
    void Reset() { Set(nullptr); }

    T* Get() const {
        if (!m_Component) return nullptr;
        // Compare addresses first: the memory of a destroyed component may already hold another one.
        const auto& live = World::Current().Components();
        if (std::find(live.begin(), live.end(), m_Component) == live.end()) return nullptr;
        if (m_Component->InstanceId() != m_Id || m_Component->IsDestroyed()) return nullptr;
        return m_Target;
    }
    bool Is(const void* other) const { return m_Target && m_Target == other; }

private:
    T* m_Target = nullptr;
    Component* m_Component = nullptr;
    uint64_t m_Id = 0;
};

} // namespace Engine
