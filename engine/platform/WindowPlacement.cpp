/*
 * Works out a size in doubles, from the request or a 16:9 default, then rounds it, applies the
 * minimum and centres it.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr double DEFAULT_SHARE = 2.0 / 3.0;
constexpr double ASPECT = 16.0 / 9.0;
} // namespace

WindowRect PlaceWindow(const WindowRect& usable, std::optional<std::pair<int, int>> requested,
                       std::pair<int, int> minimum) {
    double width, height;
    if (requested) {
        width = requested->first;
        height = requested->second;
        // The 1.0 prevents enlarging: 2560x1440 on a 1920x1080 area gives 0.75, while 800x600
        // stays.
        const double fit = std::min({1.0, usable.width / width, usable.height / height});
        width *= fit;
        height *= fit;
    } else {
        width = usable.width * DEFAULT_SHARE;
        height = width / ASPECT;
        // On a 3440x1080 area the width gives height 1290, above 720, so the window becomes
        // 1280x720.
        if (height > usable.height * DEFAULT_SHARE) {
            height = usable.height * DEFAULT_SHARE;
            width = height * ASPECT;
        }
    }
    WindowRect placed;
    placed.width = std::max(minimum.first, static_cast<int>(std::lround(width)));
    placed.height = std::max(minimum.second, static_cast<int>(std::lround(height)));
    // The minimum can exceed the area, which would make this offset negative.
    placed.x = usable.x + std::max(0, (usable.width - placed.width) / 2);
    placed.y = usable.y + std::max(0, (usable.height - placed.height) / 2);
    return placed;
}

} // namespace Engine
