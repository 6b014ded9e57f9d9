/*
 * Keeps one loader alive across scene changes and follows each load to its end. LoadScene first
 * has the departing scene's assets kept, then starts the engine's load and a routine that polls
 * it. When the load is done, the routine lowers the shared flag and releases what was kept for the
 * opened scene.
 */
#include "core/SceneLoadManager.h"

#include <string>

#include "core/ScenePreloads.h"
#include "engine/platform/Platform.h"

namespace Mooncap::Managers {

void SceneLoadManager::Awake() {
    if (Instance && Instance != this) {
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
}

void SceneLoadManager::Start() { Engine::Platform::Current().SetKeepDisplayAwake(true); }

void SceneLoadManager::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here; the check keeps it from clearing the
    // pointer to the surviving loader.
    if (Instance == this) Instance = nullptr;
}

void SceneLoadManager::LoadScene(Helper::SceneName scene, bool allowSceneActivation) {
    // The scene being left is still built: what it will need when the child comes back is kept from here.
    if (const auto leaving = Helper::EnumFromName<Helper::SceneName>(Engine::SceneManager::ActiveSceneName());
        leaving && *leaving != scene)
        KeepWhileAway(*leaving);
    m_AsyncOperation = Engine::SceneManager::LoadSceneAsync(std::string(ToString(scene)));
    // The routine holds its own shared pointer, so a later LoadScene that replaces
    // m_AsyncOperation does not change which load it watches.
    StartRoutine(WatchLoad(m_AsyncOperation, scene));
    m_AsyncOperation->allowSceneActivation = allowSceneActivation;
}

Engine::Routine SceneLoadManager::WatchLoad(std::shared_ptr<Engine::AsyncOperation> operation,
                                            Helper::SceneName scene) {
    IsSceneLoading = true;
    co_await Engine::NextFrame{};
    while (true) {
        co_await Engine::EndOfFrame{};
        if (operation->isDone) {
            IsSceneLoading = false;
            ReleaseKept(scene);
            co_return;
        }
    }
}

} // namespace Mooncap::Managers
