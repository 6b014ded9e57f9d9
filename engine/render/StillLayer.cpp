/*
 * Sorts each frame's draw commands into still and moving ones, and copies pixel rectangles between
 * a surface and a kept picture of the still ones. Classify reports the boxes where that picture is
 * out of date; Keep refills such boxes from the surface and Restore writes kept pixels back. Both
 * share one clipped row walk, and Reset must have set the size first, since a picture of zero size
 * clips everything away.
 */
#include "engine/render/StillLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {
// Runs `copy(surfaceRow, keptRow, bytes)` for each row of the area, the surface locked if it must be.
template <typename Copy>
void EachRow(SDL_Surface* surface, int originX, int originY, PixelBox area, int width, int height, Copy&& copy) {
    if (!surface || surface->format->BytesPerPixel != 4) return;
    // Inside the kept picture and inside the surface.
    area = area.Intersection({0, 0, width, height});
    // Frame column x lies at surface column x + originX, so with originX -10 the columns below 10
    // are cut off.
    area = area.Intersection({-originX, -originY, surface->w - originX, surface->h - originY});
    if (area.Empty()) return;
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    if (SDL_MUSTLOCK(surface) && !locked) return;
    const size_t bytes = static_cast<size_t>(area.x1 - area.x0) * 4;
    for (int y = area.y0; y < area.y1; ++y) {
        // Surface rows are pitch bytes apart and may be padded, while kept rows are packed; `kept`
        // counts pixels, `bytes` counts bytes.
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y + originY) * surface->pitch +
                    static_cast<size_t>(area.x0 + originX) * 4;
        const size_t kept = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(area.x0);
        copy(row, kept, bytes);
    }
    if (locked) SDL_UnlockSurface(surface);
}
} // namespace

void StillLayer::Reset(int width, int height) {
    // Negative sizes become 0 before the cast to size_t, which would otherwise wrap to a huge
    // count.
    m_Width = std::max(width, 0), m_Height = std::max(height, 0);
    m_Pixels.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), 0);
}

void StillLayer::Classify(std::span<const DrawSummary> before, std::span<DrawSummary> now,
                          const std::vector<int32_t>& matches, PixelBox frame, std::vector<PixelBox>& remake) {
    m_Moving.clear();
    m_Matched.assign(before.size(), 0);
    for (size_t i = 0; i < now.size(); ++i) {
        DrawSummary& command = now[i];
        // m_Moving holds only commands earlier in draw order, so a moving command drawn later does
        // not stop this one from being still.
        const bool clearOfMoving = std::none_of(m_Moving.begin(), m_Moving.end(),
                                                [&](const PixelBox& box) { return box.Intersects(command.bounds); });
        command.still = command.steady >= STEADY_FRAMES && clearOfMoving;
        // A steady command held back by a moving one joins the list too, so whatever overlaps it
        // later is also drawn in the moving pass and keeps its order.
        if (!command.still && !command.bounds.Empty()) m_Moving.push_back(command.bounds);
        const int32_t match = i < matches.size() ? matches[i] : -1;
        if (match >= 0 && static_cast<size_t>(match) < before.size()) m_Matched[static_cast<size_t>(match)] = 1;
        const bool wasStill = match >= 0 && static_cast<size_t>(match) < before.size() && before[match].still;
        // A command without a match counts as not still before, so it adds a box only if it is
        // still now.
        if (command.still != wasStill) remake.push_back(command.bounds.Intersection(frame));
    }
    // Still commands that changed or went.
    for (size_t j = 0; j < before.size(); ++j)
        if (before[j].still && !m_Matched[j]) remake.push_back(before[j].bounds.Intersection(frame));
    std::erase_if(remake, [](const PixelBox& box) { return box.Empty(); });
}

void StillLayer::Keep(SDL_Surface* surface, int originX, int originY, PixelBox area) {
    EachRow(surface, originX, originY, area, m_Width, m_Height,
            [&](const uint8_t* row, size_t kept, size_t bytes) { std::memcpy(m_Pixels.data() + kept, row, bytes); });
}

void StillLayer::Restore(SDL_Surface* surface, int originX, int originY, PixelBox area) const {
    EachRow(surface, originX, originY, area, m_Width, m_Height,
            [&](uint8_t* row, size_t kept, size_t bytes) { std::memcpy(row, m_Pixels.data() + kept, bytes); });
}

} // namespace Engine
