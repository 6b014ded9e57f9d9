#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;

// Owns every GameObject of the process and drives the component lifecycle. Scene 0 is the persistent scene
// (objects kept across scene changes); other handles are loaded scenes.
class World {
public:
    static constexpr int PERSISTENT_SCENE = 0;

    static World& Current();

    GameObject* CreateObject(std::string name, GameObject* parent);
    // Scene that new root objects go into (the scene being built, else the active one).
    int TargetScene() const { return m_TargetScene; }
    void SetTargetScene(int scene) { m_TargetScene = scene; }

    // Brings each component of the object and its children to the state its flags call for
    // (Awake, OnEnable or OnDisable as due; routines stopped on inactive objects).
    void RefreshActivation(GameObject& object);
    void RefreshComponent(Component& component);

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // Disables and destroys now; the memory goes at the end of the frame.
    void DestroyNow(GameObject& object);
    // Every object of a scene, disabled and destroyed at once (a scene change).
    void DestroyScene(int scene);
    void MoveToScene(GameObject& root, int scene);

    // Frame steps.
    void CallStart();
    void CallUpdate();
    void CallLateUpdate();
    // End of frame: carries out requested destroys and frees what was destroyed.
    void FlushDestroyed();
    // Frees what was destroyed now, leaving requested destroys for the end of the frame (a scene change frees
    // the old scene before it builds the new one). Call only outside every component's method.
    void FreeDestroyed();

    std::vector<GameObject*> RootObjects(int scene) const;
    std::vector<GameObject*> AllObjects() const;
    size_t ObjectCount() const;
    // Live components in creation order (for systems such as the renderer).
    const std::vector<Component*>& Components() const { return m_Components; }

    // Destroys everything, persistent objects too (tests and shutdown).
    void Reset();

    // Calls one lifecycle method, catching and logging a failure so the frame goes on.
    static void Invoke(Component& component, void (Component::*method)(), const char* what);

private:
    void Teardown(GameObject& object);
    void DestroyComponentNow(Component& component);

    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<Component*> m_Components;
    std::vector<GameObject*> m_PendingDestroy;
    std::vector<Component*> m_PendingComponentDestroy;
    int m_TargetScene = 1;
    bool m_HasDestroyed = false;

    friend class GameObject;
};

} // namespace Engine
