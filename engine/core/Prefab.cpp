/*
 * Builds a live object tree from a prefab, with the lifecycle calls held back until the tree is
 * complete. Both Instantiate overloads go through Build, which creates the root, marks it as
 * building, runs the prefab's function on it, clears the mark and then has the World refresh
 * activation.
 */
#include "engine/core/Prefab.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

struct PrefabAccess {
    static void SetBuilding(GameObject& o, bool building) { o.m_Building = building; }
};

namespace {
GameObject* Build(const Prefab& prefab, GameObject* parent, const Vector3* worldPosition);
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) { return Build(prefab, parent, nullptr); }

GameObject* Instantiate(const Prefab& prefab, Vector3 worldPosition, GameObject* parent) {
    return Build(prefab, parent, &worldPosition);
}

namespace {
GameObject* Build(const Prefab& prefab, GameObject* parent, const Vector3* worldPosition) {
    if (!prefab) {
        Log::Error("Instantiate: the prefab '" + prefab.name + "' has nothing to build");
        return nullptr;
    }
    GameObject* root = GameObject::Create(prefab.name, parent);
    PrefabAccess::SetBuilding(*root, true);
    // Placed before the build function runs, so that function already sees the final world
    // position.
    if (worldPosition) root->transform().SetPosition(*worldPosition);
    try {
        prefab.build(*root);
    } catch (const std::exception& e) {
        Log::Error("Instantiate: building '" + prefab.name + "' failed: " + e.what());
        PrefabAccess::SetBuilding(*root, false);
        Object::DestroyImmediate(root);
        return nullptr;
    }
    PrefabAccess::SetBuilding(*root, false);
    World::Current().RefreshActivation(*root);
    // An Awake or OnEnable run by the refresh may destroy the root, so callers can get nullptr
    // even after a successful build.
    return root->IsDestroyed() ? nullptr : root;
}
} // namespace

} // namespace Engine
