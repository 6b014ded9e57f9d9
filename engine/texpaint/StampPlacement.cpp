#include "engine/texpaint/StampPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/texpaint/BrushDab.h"

namespace Engine::TexPaint {

namespace {
// A dab pixel is solid where it keeps at most half of what lies under it (its alpha is at least half).
constexpr uint8_t SOLID_KEEP = 127;
constexpr uint8_t SOLID_ALPHA = 128;
} // namespace

void StampPlacement::FindOutline(const BrushDab& dab) {
    m_Outline.clear();
    const int w = dab.Width(), h = dab.Height();
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && dab.KeepRow(y)[static_cast<size_t>(x) * 4] <= SOLID_KEEP;
    };
    for (int y = 0; y < h; ++y)
        for (int x = dab.RowFirst(y); x < dab.RowEnd(y); ++x)
            if (solid(x, y) && (!solid(x - 1, y) || !solid(x + 1, y) || !solid(x, y - 1) || !solid(x, y + 1)))
                m_Outline.push_back({x, y});
}

Vector2 StampPlacement::Place(const BrushDab& dab, const uint8_t* shape, int width, int height, Vector2 centre,
                              float maxShift) {
    if (dab.Empty() || !shape || width < 1 || height < 1 || !std::isfinite(centre.x) || !std::isfinite(centre.y) ||
        !(maxShift >= 0))
        return centre;
    FindOutline(dab);
    if (m_Outline.empty()) return centre;
    const float limit = 1e6f;
    // The dab's top left as PaintCanvas::LayDab rounds it.
    const long left = std::lround(std::clamp(centre.x, -limit, limit) - static_cast<float>(dab.Width()) / 2);
    const long top = std::lround(std::clamp(centre.y, -limit, limit) - static_cast<float>(dab.Height()) / 2);
    const size_t pitch = static_cast<size_t>(width) * 4;
    // Whether every outline pixel lies on the shape with the dab's top left moved by (dx, dy).
    auto fits = [&](long dx, long dy) {
        for (const Point& p : m_Outline) {
            const long x = left + dx + p.x, y = top + dy + p.y;
            if (x < 0 || y < 0 || x >= width || y >= height ||
                shape[static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4 + 3] < SOLID_ALPHA)
                return false;
        }
        return true;
    };
    const float reach = std::min(maxShift, limit);
    // Rings of places around the drop point, nearest first; on each ring places about STEP pixels apart.
    for (float r = 0; r <= reach; r += STEP) {
        const int count =
            r == 0 ? 1 : std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * r / STEP)));
        for (int k = 0; k < count; ++k) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(count);
            const long dx = std::lround(r * std::cos(angle)), dy = std::lround(r * std::sin(angle));
            if (fits(dx, dy)) return {centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)};
        }
    }
    return centre;
}

} // namespace Engine::TexPaint
