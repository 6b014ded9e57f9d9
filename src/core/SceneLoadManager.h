#pragma once
#include <memory>

#include "core/SceneName.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

namespace Mooncap::Managers {

// The one persistent scene loader: every scene change after the loading scene goes through LoadScene.
class SceneLoadManager : public Engine::Component {
public:
    // None while a scene runs without the persistent objects (tests, the sandboxes): callers skip an absent one.
    static inline SceneLoadManager* Instance = nullptr;
    // True from the first step of a load until the engine reports it done.
    static inline bool IsSceneLoading = false;

    // Opens `scene` in place of the current one; the new scene takes over once loaded when
    // allowSceneActivation is true. A request during a pending load starts another load.
    void LoadScene(Helper::SceneName scene, bool allowSceneActivation);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine WatchLoad(std::shared_ptr<Engine::AsyncOperation> operation, Helper::SceneName scene);

    std::shared_ptr<Engine::AsyncOperation> m_AsyncOperation;
};

} // namespace Mooncap::Managers
