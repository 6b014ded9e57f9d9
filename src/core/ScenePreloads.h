#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/SceneName.h"

namespace Mooncap::Managers {

// What to start decoding on the engine's loader thread when a scene is chosen, ahead of opening it: the home
// screen's selection popup calls PreloadScene when the child picks an activity, so the scene's pictures decode
// during the fade and the loading overlay instead of in its first frame. The scene registry sets the preloads
// (the scene builders know their pictures; the folders that pick a scene do not). Main thread.
void SetScenePreload(Helper::SceneName scene, std::function<void()> preload);
// Runs the scene's preload, if it has one.
void PreloadScene(Helper::SceneName scene);

// Pictures and rigs a scene holds, kept alive while the child is away from it so that coming back builds the
// scene from memory instead of decoding it again (the way back from an activity has no fade to decode in).
using KeptAssets = std::vector<std::shared_ptr<const void>>;
// `keep` gathers what the scene shows now, without loading anything. Main thread.
void SetSceneKeep(Helper::SceneName scene, std::function<KeptAssets()> keep);
// The scene loader calls these: when `leaving` is left for another scene (while it is still built), and when
// `opened` has been built again (its own objects hold the assets from then on).
void KeepWhileAway(Helper::SceneName leaving);
void ReleaseKept(Helper::SceneName opened);
// Lets go of everything kept (the program at exit, once the world is emptied).
void ReleaseAllKept();
// Assets kept now, for tests and figures.
size_t KeptCount();

} // namespace Mooncap::Managers
