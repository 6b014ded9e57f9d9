#pragma once
#include <algorithm>

namespace Engine::TexPaint {

// A rectangle of picture pixels, x to the right and y down from the top row (the image's own order).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
    // The smallest rectangle holding both (an empty one adds nothing).
    PixelRect Union(const PixelRect& o) const {
        if (o.Empty()) return *this;
        if (Empty()) return o;
        const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        const int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    PixelRect Intersect(const PixelRect& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool operator==(const PixelRect&) const = default;
};

} // namespace Engine::TexPaint
