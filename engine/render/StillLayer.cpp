/*
 * Keeps a copy of the frame's unmoving pixels and puts it back only where moving commands drew.
 * Classify opens a frame: it swaps the tile marks, splits the commands into still and moving and
 * lists the boxes to remake. MarkMoving has to follow it, since Classify clears the marks being
 * written. Keep and Restore share one clipped row copy, run in opposite directions.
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
    // The area is in frame coordinates, so the surface's rectangle is shifted by the origin:
    // origin 10 on a surface 100 wide admits x from -10 to 90. This keeps the row and column
    // offsets below from going negative.
    area = area.Intersection({-originX, -originY, surface->w - originX, surface->h - originY});
    if (area.Empty()) return;
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    if (SDL_MUSTLOCK(surface) && !locked) return;
    const size_t bytes = static_cast<size_t>(area.x1 - area.x0) * 4;
    for (int y = area.y0; y < area.y1; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y + originY) * surface->pitch +
                    static_cast<size_t>(area.x0 + originX) * 4;
        // An index in pixels, while the row length is in bytes.
        const size_t kept = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(area.x0);
        copy(row, kept, bytes);
    }
    if (locked) SDL_UnlockSurface(surface);
}
} // namespace

void StillLayer::Reset(int width, int height) {
    m_Width = std::max(width, 0), m_Height = std::max(height, 0);
    m_Pixels.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), 0);
    // Rounded up so a partial tile at the edge has a mark too: width 100 gives 131 / 32 = 4.
    m_TilesX = (m_Width + TILE_WIDTH - 1) / TILE_WIDTH, m_TilesY = (m_Height + TILE_HEIGHT - 1) / TILE_HEIGHT;
    m_MovingTiles.assign(static_cast<size_t>(m_TilesX) * static_cast<size_t>(m_TilesY), 0);
    m_MovedTiles = m_MovingTiles;
    m_Fresh = true;
}

void StillLayer::MarkMoving(PixelBox box) {
    box = box.Intersection({0, 0, m_Width, m_Height});
    if (box.Empty()) return;
    // x1 and y1 are exclusive, hence the minus one: x 30 to 64 marks tiles 0 and 1, not 2.
    const int tx0 = box.x0 / TILE_WIDTH, tx1 = (box.x1 - 1) / TILE_WIDTH;
    for (int ty = box.y0 / TILE_HEIGHT; ty <= (box.y1 - 1) / TILE_HEIGHT; ++ty)
        std::memset(m_MovingTiles.data() + static_cast<size_t>(ty) * static_cast<size_t>(m_TilesX) + tx0, 1,
                    static_cast<size_t>(tx1 - tx0 + 1));
}

void StillLayer::Classify(std::span<const DrawSummary> before, std::span<DrawSummary> now,
                          const std::vector<int32_t>& matches, PixelBox frame, std::vector<PixelBox>& remake) {
    m_RestoreAll = m_Fresh;
    m_Fresh = false;
    // The buffer swapped in still holds older marks, so it is cleared before this frame's are
    // added.
    m_MovedTiles.swap(m_MovingTiles);
    std::fill(m_MovingTiles.begin(), m_MovingTiles.end(), uint8_t{0});
    m_Moving.clear();
    m_Matched.assign(before.size(), 0);
    for (size_t i = 0; i < now.size(); ++i) {
        DrawSummary& command = now[i];
        // Tests only moving commands earlier in the list. A steady command that touches one counts
        // as moving itself and can hold back later ones in turn.
        const bool clearOfMoving = std::none_of(m_Moving.begin(), m_Moving.end(),
                                                [&](const PixelBox& box) { return box.Intersects(command.bounds); });
        command.still = command.steady >= STEADY_FRAMES && clearOfMoving;
        if (!command.still && !command.bounds.Empty()) m_Moving.push_back(command.bounds);
        const int32_t match = i < matches.size() ? matches[i] : -1;
        if (match >= 0 && static_cast<size_t>(match) < before.size()) m_Matched[static_cast<size_t>(match)] = 1;
        const bool wasStill = match >= 0 && static_cast<size_t>(match) < before.size() && before[match].still;
        // Remade in both directions: the kept picture has to gain a command that settles and lose
        // one that starts moving.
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
    auto copyBack = [&](uint8_t* row, size_t kept, size_t bytes) { std::memcpy(row, m_Pixels.data() + kept, bytes); };
    area = area.Intersection({0, 0, m_Width, m_Height});
    if (area.Empty()) return;
    // Reset blanks the marks, so the tile walk alone would copy nothing after it.
    if (m_RestoreAll) {
        EachRow(surface, originX, originY, area, m_Width, m_Height, copyBack);
        return;
    }
    // Each row of tiles: every run of marked tiles in it, one copy.
    const int tx0 = area.x0 / TILE_WIDTH, tx1 = (area.x1 - 1) / TILE_WIDTH;
    for (int ty = area.y0 / TILE_HEIGHT; ty <= (area.y1 - 1) / TILE_HEIGHT; ++ty) {
        const uint8_t* marks = m_MovedTiles.data() + static_cast<size_t>(ty) * static_cast<size_t>(m_TilesX);
        for (int tx = tx0; tx <= tx1;) {
            if (!marks[tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end <= tx1 && marks[end]) ++end;
            // The end tile is exclusive: tiles 1 and 2 of row 0 give x 32 to 96, y 0 to 8, then
            // cut to the area.
            const PixelBox run{tx * TILE_WIDTH, ty * TILE_HEIGHT, end * TILE_WIDTH, (ty + 1) * TILE_HEIGHT};
            EachRow(surface, originX, originY, area.Intersection(run), m_Width, m_Height, copyBack);
            tx = end;
        }
    }
}

} // namespace Engine
