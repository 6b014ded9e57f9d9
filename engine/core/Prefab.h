#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

// A template of an object tree: a name and a function that fills a fresh root object with components and
// children. Lifecycle calls (Awake, OnEnable) start only once the whole tree is built, as for a loaded scene.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds the prefab under parent (or as a root of the current scene). An empty prefab logs and returns nullptr.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 worldPosition, GameObject* parent = nullptr);

} // namespace Engine
