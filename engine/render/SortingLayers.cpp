/*
 * Keeps one process-wide ordered list of layer names and turns a name into its position. SetNames
 * rebuilds the list, forgets past warnings and raises the version, which tells callers that cached
 * positions are stale.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace Engine {

namespace {
struct State {
    std::vector<std::string> names;
    std::set<std::string> warned;
    uint64_t version = 1;
};

std::vector<std::string> DefaultNames() {
    return {"Background", "Default", "Character", "DraggableElements", "TopLayer", "UIWorld"};
}

// Built on first use, so it is ready even when called during static initialisation.
State& Get() {
    static State state{DefaultNames(), {}, 1};
    return state;
}
} // namespace

const std::vector<std::string>& SortingLayers::Names() { return Get().names; }

void SortingLayers::SetNames(std::vector<std::string> names) {
    State& s = Get();
    s.names.clear();
    for (auto& name : names)
        if (std::find(s.names.begin(), s.names.end(), name) == s.names.end()) s.names.push_back(std::move(name));
    // IndexOf falls back to this name by calling itself, so without the entry an unknown name
    // would recurse forever. {"A", "B", "A"} becomes A, B, Default.
    if (std::find(s.names.begin(), s.names.end(), DEFAULT_LAYER) == s.names.end()) s.names.emplace_back(DEFAULT_LAYER);
    s.warned.clear();
    ++s.version;
}

void SortingLayers::ResetToDefaults() { SetNames(DefaultNames()); }

int SortingLayers::IndexOf(const std::string& name) {
    if (name.empty()) return IndexOf(DEFAULT_LAYER);
    State& s = Get();
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return static_cast<int>(i);
    if (s.warned.insert(name).second)
        Log::Warning("Unknown sorting layer '" + name + "'; drawn as \"" + DEFAULT_LAYER + "\"");
    return IndexOf(DEFAULT_LAYER);
}

uint64_t SortingLayers::Version() { return Get().version; }

} // namespace Engine
