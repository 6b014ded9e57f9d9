/*
 * Holds, per scene, a preload callback, a callback that gathers assets, and the assets gathered
 * last. Leaving a scene fills its kept entry through the gathering callback; opening it again
 * erases the entry, which drops these references.
 */
#include "core/ScenePreloads.h"

#include <map>

namespace Mooncap::Managers {

namespace {
struct Registry {
    std::map<Helper::SceneName, std::function<void()>> preloads;
    std::map<Helper::SceneName, std::function<KeptAssets()>> keeps;
    std::map<Helper::SceneName, KeptAssets> kept;
};

Registry& TheRegistry() {
    // Built on first use, so callbacks can be registered whatever the order of static
    // initialisation.
    static Registry registry;
    return registry;
}
} // namespace

void SetScenePreload(Helper::SceneName scene, std::function<void()> preload) {
    TheRegistry().preloads[scene] = std::move(preload);
}

void PreloadScene(Helper::SceneName scene) {
    auto& preloads = TheRegistry().preloads;
    if (auto found = preloads.find(scene); found != preloads.end() && found->second) found->second();
}

void SetSceneKeep(Helper::SceneName scene, std::function<KeptAssets()> keep) {
    TheRegistry().keeps[scene] = std::move(keep);
}

void KeepWhileAway(Helper::SceneName leaving) {
    Registry& r = TheRegistry();
    // A new list replaces the scene's earlier one, so repeated departures do not pile up.
    if (auto found = r.keeps.find(leaving); found != r.keeps.end() && found->second) r.kept[leaving] = found->second();
}

void ReleaseKept(Helper::SceneName opened) { TheRegistry().kept.erase(opened); }

void ReleaseAllKept() { TheRegistry().kept.clear(); }

size_t KeptCount() {
    size_t count = 0;
    // An asset kept for two scenes counts twice.
    for (const auto& [scene, assets] : TheRegistry().kept) count += assets.size();
    return count;
}

} // namespace Mooncap::Managers
