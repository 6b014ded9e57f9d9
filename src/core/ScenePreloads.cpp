/*
 * Keeps one optional callback per scene in a map built on first use, so registration does not
 * depend on initialisation order.
 */
#include "core/ScenePreloads.h"

#include <map>

namespace Mooncap::Managers {

namespace {
std::map<Helper::SceneName, std::function<void()>>& Preloads() {
    static std::map<Helper::SceneName, std::function<void()>> preloads;
    return preloads;
}
} // namespace

// Setting a scene again replaces its callback; an empty function disables it.
void SetScenePreload(Helper::SceneName scene, std::function<void()> preload) { Preloads()[scene] = std::move(preload); }

void PreloadScene(Helper::SceneName scene) {
    if (auto found = Preloads().find(scene); found != Preloads().end() && found->second) found->second();
}

} // namespace Mooncap::Managers
