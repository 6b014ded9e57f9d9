/*
 * Keeps one loader object alive across scene changes and runs asynchronous scene loads on it.
 * LoadScene starts the engine's load, then a routine that polls the operation at the end of each
 * frame and lowers IsSceneLoading when it is done.
 */
#include "core/SceneLoadManager.h"

#include <string>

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
    // A duplicate destroyed in Awake also comes through here and must not clear the survivor's
    // pointer.
    if (Instance == this) Instance = nullptr;
}

void SceneLoadManager::LoadScene(Helper::SceneName scene, bool allowSceneActivation) {
    m_AsyncOperation = Engine::SceneManager::LoadSceneAsync(std::string(ToString(scene)));
    StartRoutine(WatchLoad(m_AsyncOperation));
    m_AsyncOperation->allowSceneActivation = allowSceneActivation;
}

// Holds its own reference to the operation, so a later LoadScene that replaces m_AsyncOperation
// leaves this wait intact.
Engine::Routine SceneLoadManager::WatchLoad(std::shared_ptr<Engine::AsyncOperation> operation) {
    IsSceneLoading = true;
    co_await Engine::NextFrame{};
    while (true) {
        co_await Engine::EndOfFrame{};
        if (operation->isDone) {
            IsSceneLoading = false;
            co_return;
        }
    }
}

} // namespace Mooncap::Managers
