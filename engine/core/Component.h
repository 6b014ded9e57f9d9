#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Transform;

// Lifecycle, in the order the engine calls it:
//   Awake       once, when the object is first active in the hierarchy (even if this component is disabled);
//   OnEnable    each time the component becomes enabled on an active object;
//   Start       once, before the first Update (in the frame after it was enabled if created during Update);
//   Update, LateUpdate  every frame while enabled;
//   OnDisable   when it becomes disabled or its object inactive, and before destruction;
//   OnDestroy   once, when destroyed, if Awake ran.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_GameObject; }
    Transform& transform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_EnabledState; }
    bool IsDestroyed() const override { return m_Destroyed; }

    template <typename T> T* GetComponent() const;

    // Runs the routine at once up to its first wait. A routine belongs to this component and ends when the
    // object is deactivated or destroyed. Starting on an inactive object logs a warning and runs nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnabledState = false;
    bool m_Started = false;
    bool m_Destroyed = false;
};

} // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {
template <typename T> T* Component::GetComponent() const { return m_GameObject->GetComponent<T>(); }
} // namespace Engine
