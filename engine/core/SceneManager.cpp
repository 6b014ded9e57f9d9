/*
 * Replaces the open scene with a registered one on a later frame than the request. LoadSceneAsync
 * queues an operation; ProcessPendingLoads takes the front one, tears down the old scene, points
 * the World at a new handle and runs the builder. The methods share one State, and callers follow
 * a load through the shared AsyncOperation.
 */
#include "engine/core/SceneManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

SceneManager::State& SceneManager::Get() {
    static State state;
    return state;
}

void SceneManager::Register(const std::string& name, Builder builder) { Get().registry[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Get().registry.count(name) > 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    op->requestFrame = Time::FrameCount();
    Get().pending.push_back(op);
    return op;
}

const std::string& SceneManager::ActiveSceneName() { return Get().activeName; }
int SceneManager::ActiveSceneHandle() { return Get().activeHandle; }

void SceneManager::SetSceneOpenedListener(std::function<void(const std::string&)> listener) {
    Get().opened = std::move(listener);
}

size_t SceneManager::PendingLoads() { return Get().pending.size(); }

void SceneManager::ProcessPendingLoads(uint64_t frame) {
    State& s = Get();
    if (s.pending.empty()) return;
    std::shared_ptr<AsyncOperation> op = s.pending.front();
    // A load requested in frame 10 opens in frame 11 at the earliest.
    if (op->requestFrame >= frame) return;
    // A load held back here also blocks those queued behind it.
    if (!op->allowSceneActivation) {
        op->progress = 0.9f;
        return;
    }
    s.pending.pop_front();
    auto found = s.registry.find(op->sceneName);
    if (found == s.registry.end()) {
        Log::Error("Scene '" + op->sceneName + "' cannot be opened: no scene of that name exists");
        op->progress = 1;
        // An unknown name still ends the operation, with the old scene left open.
        op->isDone = true;
        return;
    }
    World& world = World::Current();
    world.DestroyScene(s.activeHandle);
    // The old scene's memory (its atlases, pictures, rigs) goes before the new scene makes its own, so the two
    // are never held at once.
    world.FreeDestroyed();
    s.activeHandle = s.nextHandle++;
    s.activeName = op->sceneName;
    // Set before the builder runs, because objects created without a parent take the World's
    // target scene.
    world.SetTargetScene(s.activeHandle);
    Log::Info("Scene opened: " + op->sceneName);
    try {
        found->second();
    } catch (const std::exception& e) {
        // The scene stays active with what was built so far, and the load still counts as done.
        Log::Error("Building scene '" + op->sceneName + "' failed: " + e.what());
    }
    op->progress = 1;
    op->isDone = true;
    if (s.opened) s.opened(op->sceneName);
}

void SceneManager::Reset() {
    State& s = Get();
    s.pending.clear();
    s.activeName.clear();
    // The first load after this destroys scene 1 and opens scene 2.
    s.activeHandle = 1;
    s.nextHandle = 2;
    World::Current().SetTargetScene(1);
}

void SceneManager::ClearRegistry() { Get().registry.clear(); }

} // namespace Engine
