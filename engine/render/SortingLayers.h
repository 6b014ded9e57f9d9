#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The ordered names of the sorting layers: a renderable on a later layer draws over one on an earlier layer.
class SortingLayers {
public:
    static constexpr const char* DEFAULT_LAYER = "Default";

    static const std::vector<std::string>& Names();
    // Replaces the list (duplicates after the first are dropped). "Default" is appended if missing, so that
    // unknown names always have a place.
    static void SetNames(std::vector<std::string> names);
    static void ResetToDefaults();

    // Position of the layer in the list. An unknown name sorts as "Default", with one warning per name;
    // the empty name is "Default" without a warning.
    static int IndexOf(const std::string& name);
    // Changes whenever the list changes, so callers may cache indices.
    static uint64_t Version();
};

} // namespace Engine
