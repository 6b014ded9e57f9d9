#pragma once
#include <functional>

#include "core/SceneName.h"

namespace Mooncap::Managers {

// What to start decoding on the engine's loader thread when a scene is chosen, ahead of opening it: the home
// screen's selection popup calls PreloadScene when the child picks an activity, so the scene's pictures decode
// during the fade and the loading overlay instead of in its first frame. The scene registry sets the preloads
// (the scene builders know their pictures; the folders that pick a scene do not). Main thread.
void SetScenePreload(Helper::SceneName scene, std::function<void()> preload);
// Runs the scene's preload, if it has one.
void PreloadScene(Helper::SceneName scene);

} // namespace Mooncap::Managers
