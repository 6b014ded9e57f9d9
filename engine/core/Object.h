#pragma once
#include <cstdint>
#include <string>

namespace Engine {

class GameObject;
class Component;

// Base of everything that lives in a scene: a name and a unique id.
class Object {
public:
    virtual ~Object() = default;
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    uint64_t InstanceId() const { return m_InstanceId; }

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
};

} // namespace Engine
