#pragma once
#include <optional>
#include <utility>

namespace Engine {

// A window's place on the desktop, in the desktop's coordinates (SDL's window units).
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

// Where a new window goes on a display whose usable area (without panels and docks) is `usable`: by default
// 16:9 at about two thirds of the area's width or height, whichever is smaller; a requested size (--size)
// scaled down, shape kept, to fit the area when it is bigger. Never smaller than `minimum` (the window's
// minimum size), centred in the area, and never beyond its top left corner even when too big for it (so the
// title bar stays on the screen).
WindowRect PlaceWindow(const WindowRect& usable, std::optional<std::pair<int, int>> requested,
                       std::pair<int, int> minimum = {320, 180});

} // namespace Engine
