#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {

// Handle of a background scene load. The load completes on a later frame than the request, and only while
// allowSceneActivation is true; isDone turns true once the new scene has taken over.
struct AsyncOperation {
    std::string sceneName;
    bool allowSceneActivation = true;
    bool isDone = false;
    float progress = 0; // 0.9 while waiting for activation, 1 when done
    uint64_t requestFrame = 0;
};

// Scenes are registered by name with a builder that creates their objects. Loading one replaces the open
// scene: every object of the old scene is disabled and destroyed; persistent objects stay.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static const std::string& ActiveSceneName();
    static int ActiveSceneHandle();
    // Called when a scene has been built; the program logs the change.
    static void SetSceneOpenedListener(std::function<void(const std::string&)> listener);

    // Frame step 2: activates the oldest pending load if it is due.
    static void ProcessPendingLoads(uint64_t frame);
    static size_t PendingLoads();
    // Forgets pending loads and the active scene, keeps the registry (tests).
    static void Reset();
    static void ClearRegistry();

private:
    struct State {
        std::map<std::string, Builder> registry;
        std::deque<std::shared_ptr<AsyncOperation>> pending;
        std::string activeName;
        int activeHandle = 1;
        int nextHandle = 2;
        std::function<void(const std::string&)> opened;
    };
    static State& Get();
};

} // namespace Engine
