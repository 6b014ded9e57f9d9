/*
 * Owns the game objects and runs the lifecycle of their components. RefreshComponent compares the
 * state a component should have with the one it was last told, and makes the calls that close the
 * gap. Destruction has two stages: Teardown and DestroyComponentNow run callbacks and set
 * m_Destroyed, and FreeDestroyed later releases the memory, so pointers stay valid in between.
 * Destroy requests wait in two lists until FlushDestroyed.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"

namespace Engine {

World& World::Current() {
    static World world;
    return world;
}

// Exceptions stop here, so one failing callback does not keep the other components from getting
// theirs.
void World::Invoke(Component& component, void (Component::*method)(), const char* what) {
    try {
        (component.*method)();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of a component on '" + component.gameObject().Name() +
                   "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of a component on '" + component.gameObject().Name() + "' failed");
    }
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    // A child joins its parent's scene; only roots use the target scene.
    const int scene = parent ? parent->m_Scene : m_TargetScene;
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
    GameObject* object = owned.get();
    m_Objects.push_back(std::move(owned));
    object->AddComponent<Transform>();
    if (parent) object->m_Transform->SetParent(&parent->transform(), false);
    return object;
}

void World::RefreshComponent(Component& c) {
    // A destroyed component passes only while it is still enabled, to get its OnDisable.
    if (c.m_Destroyed && !c.m_EnabledState) return;
    GameObject& object = *c.m_GameObject;
    // Awake runs once, when the object is first active, even if the component itself is disabled.
    // The flag is set before the call so that a nested refresh cannot repeat it.
    if (object.ActiveInHierarchy() && !c.m_Awoken && !c.m_Destroyed) {
        c.m_Awoken = true;
        Invoke(c, &Component::Awake, "Awake");
    }
    // Worked out after Awake, which may have disabled the component or destroyed its object.
    const bool shouldEnable = object.ActiveInHierarchy() && c.m_Enabled && !c.m_Destroyed;
    if (shouldEnable && !c.m_EnabledState) {
        c.m_EnabledState = true;
        Invoke(c, &Component::OnEnable, "OnEnable");
    } else if (!shouldEnable && c.m_EnabledState) {
        c.m_EnabledState = false;
        Invoke(c, &Component::OnDisable, "OnDisable");
    }
    // Routines stop with the object, not with the component: disabling the component alone leaves
    // them running.
    if (!object.ActiveInHierarchy()) RoutineScheduler::Current().StopAllOf(&c);
}

void World::RefreshActivation(GameObject& object) {
    // Index loop: a callback may add components to this object.
    for (size_t i = 0; i < object.m_Components.size(); ++i) RefreshComponent(*object.m_Components[i]);
    for (GameObject* child : object.ChildObjects()) RefreshActivation(*child);
}

void World::RequestDestroy(GameObject& object) {
    if (object.m_Destroyed) return;
    if (std::find(m_PendingDestroy.begin(), m_PendingDestroy.end(), &object) == m_PendingDestroy.end())
        m_PendingDestroy.push_back(&object);
}

void World::RequestDestroy(Component& component) {
    if (component.m_Destroyed) return;
    if (dynamic_cast<Transform*>(&component)) {
        Log::Warning("A Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    m_PendingComponentDestroy.push_back(&component);
}

void World::DestroyNow(GameObject& object) { Teardown(object); }

void World::Teardown(GameObject& root) {
    if (root.m_Destroyed) return;
    // Collected before the callbacks below run, parents ahead of children, so re-parenting in a
    // callback does not alter which objects are torn down.
    std::vector<GameObject*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (GameObject* child : subtree[i]->ChildObjects()) subtree.push_back(child);

    // Marking the root makes the whole subtree inactive: OnDisable for everything enabled first.
    root.m_Destroyed = true;
    m_HasDestroyed = true;
    RefreshActivation(root);
    for (GameObject* object : subtree) {
        object->m_Destroyed = true;
        for (size_t i = 0; i < object->m_Components.size(); ++i) {
            Component& c = *object->m_Components[i];
            if (c.m_Destroyed) continue;
            if (c.m_EnabledState) { // enabled by a callback during the teardown
                c.m_EnabledState = false;
                Invoke(c, &Component::OnDisable, "OnDisable");
            }
            RoutineScheduler::Current().StopAllOf(&c);
            // Set before OnDestroy, so a destroy request made there for the same component does
            // nothing. A component that never woke gets no OnDestroy.
            c.m_Destroyed = true;
            if (c.m_Awoken) Invoke(c, &Component::OnDestroy, "OnDestroy");
        }
    }
    // Takes the root off its parent's child list; links inside the subtree stay until
    // FreeDestroyed.
    root.m_Transform->DetachFromParent();
}

void World::DestroyComponentNow(Component& c) {
    if (c.m_Destroyed) return;
    if (c.m_EnabledState) {
        c.m_EnabledState = false;
        Invoke(c, &Component::OnDisable, "OnDisable");
    }
    RoutineScheduler::Current().StopAllOf(&c);
    c.m_Destroyed = true;
    m_HasDestroyed = true;
    if (c.m_Awoken) Invoke(c, &Component::OnDestroy, "OnDestroy");
}

void World::DestroyScene(int scene) {
    // RootObjects returns a copy and Teardown frees nothing, so the loop survives callbacks that
    // destroy other roots.
    for (GameObject* root : RootObjects(scene)) Teardown(*root);
}

// Children need the new number too: one detached later becomes a root, and DestroyScene picks
// roots by their own m_Scene.
void World::MoveToScene(GameObject& root, int scene) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->m_Scene = scene;
        for (GameObject* child : o->ChildObjects()) stack.push_back(child);
    }
}

void World::CallStart() {
    // The size is read again each step, so an enabled component appended by a Start gets its own
    // Start in this pass. A disabled one is passed over and started in the first pass that finds
    // it enabled.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i];
        if (c->m_Destroyed || c->m_Started || !c->m_EnabledState) continue;
        c->m_Started = true;
        Invoke(*c, &Component::Start, "Start");
    }
}

void World::CallUpdate() {
    // Components added during this pass wait for their Start in the next frame.
    const size_t count = m_Components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (!c->m_Destroyed && c->m_Started && c->m_EnabledState) Invoke(*c, &Component::Update, "Update");
    }
}

void World::CallLateUpdate() {
    // Components added during the Update pass are counted here but skipped, as their Start has not
    // run.
    const size_t count = m_Components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (!c->m_Destroyed && c->m_Started && c->m_EnabledState) Invoke(*c, &Component::LateUpdate, "LateUpdate");
    }
}

void World::FlushDestroyed() {
    // A destroy callback may request more destroys; loop until none is left.
    while (!m_PendingDestroy.empty() || !m_PendingComponentDestroy.empty()) {
        // Callbacks may add requests, so the loop works on a moved-out list while new ones collect
        // in the member.
        auto objects = std::move(m_PendingDestroy);
        m_PendingDestroy.clear();
        for (GameObject* o : objects) Teardown(*o);
        auto components = std::move(m_PendingComponentDestroy);
        m_PendingComponentDestroy.clear();
        for (Component* c : components)
            if (!c->m_GameObject->m_Destroyed) DestroyComponentNow(*c);
    }
    FreeDestroyed();
}

void World::FreeDestroyed() {
    if (!m_HasDestroyed) return;
    m_HasDestroyed = false;
    // A request left for the end of the frame on something destroyed since would do nothing; forget it so no
    // pointer into freed memory stays behind.
    std::erase_if(m_PendingDestroy, [](GameObject* o) { return o->m_Destroyed; });
    std::erase_if(m_PendingComponentDestroy,
                  [](Component* c) { return c->m_Destroyed || c->m_GameObject->m_Destroyed; });
    // Must come before the erasures below, as the test reads components that those release.
    std::erase_if(m_Components, [](Component* c) { return c->m_Destroyed; });
    // Unlink destroyed transforms first so no destructor walks into freed memory.
    for (auto& o : m_Objects)
        if (o->m_Destroyed) {
            o->m_Transform->m_Parent = nullptr;
            o->m_Transform->m_Children.clear();
        }
    std::erase_if(m_Objects, [](const std::unique_ptr<GameObject>& o) { return o->m_Destroyed; });
    // Destroyed objects took their components with them; this releases single components destroyed
    // on living objects.
    for (auto& o : m_Objects)
        std::erase_if(o->m_Components, [](const std::unique_ptr<Component>& c) { return c->m_Destroyed; });
}

std::vector<GameObject*> World::RootObjects(int scene) const {
    std::vector<GameObject*> roots;
    for (const auto& o : m_Objects)
        if (!o->m_Destroyed && o->m_Scene == scene && o->m_Transform->Parent() == nullptr) roots.push_back(o.get());
    return roots;
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> all;
    for (const auto& o : m_Objects)
        if (!o->m_Destroyed) all.push_back(o.get());
    return all;
}

size_t World::ObjectCount() const {
    return static_cast<size_t>(
        std::count_if(m_Objects.begin(), m_Objects.end(), [](const auto& o) { return !o->m_Destroyed; }));
}

void World::Reset() {
    for (GameObject* root : RootObjects(PERSISTENT_SCENE)) Teardown(*root);
    // The destroyed check is repeated because an earlier Teardown may already have reached an
    // object in the copied list.
    for (GameObject* o : AllObjects())
        if (!o->m_Destroyed && o->m_Transform->Parent() == nullptr) Teardown(*o);
    m_PendingDestroy.clear();
    m_PendingComponentDestroy.clear();
    // Gets FreeDestroyed past its early return even when nothing was torn down.
    m_HasDestroyed = true;
    FlushDestroyed();
    RoutineScheduler::Current().Clear();
    m_TargetScene = 1;
}

} // namespace Engine
