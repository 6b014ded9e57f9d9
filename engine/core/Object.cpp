/*
 * Gives objects their ids and weak-reference blocks, and passes destruction and scene moves to the
 * World, ignoring null pointers.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Starts at 1, leaving 0 free for "no component" in ComponentRef.
uint64_t g_NextInstanceId = 1;
}

Object::Object() : m_InstanceId(g_NextInstanceId++) {}

Object::~Object() {
    // Holders of the block share its ownership, so they can still read the mark after the object's
    // memory is gone.
    if (m_Life) m_Life->freed = true;
}

std::shared_ptr<const ObjectLife> Object::LifeBlock() const {
    if (!m_Life) m_Life = std::make_shared<ObjectLife>();
    return m_Life;
}

void Object::Destroy(GameObject* object) {
    if (object) World::Current().RequestDestroy(*object);
}

void Object::Destroy(Component* component) {
    if (component) World::Current().RequestDestroy(*component);
}

void Object::DestroyImmediate(GameObject* object) {
    if (object) World::Current().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // Given a child, this moves the whole tree it belongs to, from the root down.
    GameObject& root = object->transform().Root()->gameObject();
    World::Current().MoveToScene(root, World::PERSISTENT_SCENE);
}

} // namespace Engine
