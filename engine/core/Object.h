#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Component;

// Shared between an object and the weak references to it (WeakRef); marked when the object's memory goes.
struct ObjectLife {
    bool freed = false;
};

// Base of everything that lives in a scene: a name and a unique id.
class Object {
public:
    virtual ~Object();
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    uint64_t InstanceId() const { return m_InstanceId; }
    // Destroyed (Destroy or DestroyImmediate carried out, or its object's), whether or not its memory is gone yet.
    virtual bool IsDestroyed() const = 0;
    // The block weak references share; made on the first request.
    std::shared_ptr<const ObjectLife> LifeBlock() const;

    // Takes effect at the end of the frame (children go with their parent).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Disables and destroys at once (OnDisable, OnDestroy run now); the memory is released at the end of the frame,
    // so a component may destroy its own object from inside one of its callbacks.
    static void DestroyImmediate(GameObject* object);
    // Moves a root object into the persistent scene, which survives every scene change.
    static void DontDestroyOnLoad(GameObject* object);

protected:
    Object();
    std::string m_Name;

private:
    uint64_t m_InstanceId;
    mutable std::shared_ptr<ObjectLife> m_Life;
};

} // namespace Engine
