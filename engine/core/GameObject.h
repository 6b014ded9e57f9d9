#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Component;
class Transform;

// A named node of the scene with a Transform and components. Created through GameObject::Create or a Prefab;
// owned by the World, never deleted by hand (use Object::Destroy).
class GameObject : public Object {
public:
    // Created in the scene being built (or the active scene), under parent if given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // First object of that name that is active in the hierarchy, or nullptr.
    static GameObject* Find(const std::string& name);

    ~GameObject() override;

    Transform& transform() const { return *m_Transform; }
    int SceneHandle() const { return m_Scene; }
    bool IsDestroyed() const override { return m_Destroyed; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Physics or render layer name; empty is the default layer.
    const std::string& Layer() const { return m_Layer; }
    void SetLayer(std::string layer) { m_Layer = std::move(layer); }

    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // Finds by class or by interface (e.g. GetComponent<ITapable>()); destroyed components are skipped.
    template <typename T> T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && !IsComponentDestroyed(*c)) return found;
        return nullptr;
    }
    // This object first, then its children depth first; inactive children are skipped unless includeInactive.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class World;
    friend class Object;
    GameObject(std::string name, int scene);
    void Attach(std::unique_ptr<Component> component);
    static bool IsComponentDestroyed(const Component& c);
    std::vector<GameObject*> ChildObjects() const;

    std::vector<std::unique_ptr<Component>> m_Components;
    Transform* m_Transform = nullptr;
    std::string m_Layer;
    int m_Scene = 0;
    bool m_ActiveSelf = true;
    bool m_Destroyed = false;
    bool m_Building = false; // a prefab is being built under this root: no lifecycle calls yet
    friend struct PrefabAccess;
};

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : ChildObjects())
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !ActiveInHierarchy()) return result;
    for (const auto& c : m_Components)
        if (auto* found = dynamic_cast<T*>(c.get()); found && !IsComponentDestroyed(*c)) result.push_back(found);
    for (GameObject* child : ChildObjects()) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        result.insert(result.end(), more.begin(), more.end());
    }
    return result;
}

} // namespace Engine
