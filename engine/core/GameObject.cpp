/*
 * Keeps an object's own state, its components and its active flag, and leaves what follows from a
 * change to the World. Attaching a component or switching the object records the new state first
 * and then asks the World to refresh. Whether an object is active is not stored but worked out
 * from its ancestors on each call.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(std::string name, int scene) : m_Scene(scene) { m_Name = std::move(name); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(const std::string& name) {
    for (GameObject* o : World::Current().AllObjects())
        if (o->Name() == name && o->ActiveInHierarchy()) return o;
    return nullptr;
}

bool GameObject::ActiveInHierarchy() const {
    // One ancestor that is inactive, destroyed or still being built makes everything below it
    // inactive, so a prefab's children stay quiet until its root is finished.
    for (const GameObject* o = this; o;
         o = o->m_Transform->Parent() ? &o->m_Transform->Parent()->gameObject() : nullptr)
        if (!o->m_ActiveSelf || o->m_Destroyed || o->m_Building) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active || m_Destroyed) return;
    m_ActiveSelf = active;
    World::Current().RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before the refresh below, because lifecycle callbacks may reach the object through this
    // pointer.
    raw->m_GameObject = this;
    m_Components.push_back(std::move(component));
    // The first Transform attached becomes the object's transform; a later one does not replace
    // it.
    if (auto* t = dynamic_cast<Transform*>(raw); t && !m_Transform) m_Transform = t;
    World& world = World::Current();
    world.m_Components.push_back(raw);
    if (!m_Destroyed) world.RefreshComponent(*raw);
}

bool GameObject::IsComponentDestroyed(const Component& c) { return c.IsDestroyed(); }

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> children;
    if (!m_Transform) return children;
    children.reserve(m_Transform->Children().size());
    for (Transform* t : m_Transform->Children()) children.push_back(&t->gameObject());
    return children;
}

} // namespace Engine
