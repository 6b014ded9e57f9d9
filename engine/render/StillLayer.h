#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawRecord.h"
#include "engine/render/PixelBox.h"

struct SDL_Surface;

namespace Engine {

// A kept picture of the part of the frame that stands still: the clear and every command that has been drawn
// unchanged for STEADY_FRAMES frames and touches no pixel of a moving command drawn before it (so drawing the
// still ones first, then the moving ones, gives the same pixels as the frame's own order). A rectangle drawn
// again is then a plain copy of the kept picture with only the moving commands drawn over it, instead of
// every picture blended anew (the paint screen's shelves and palette buttons while a palette slides by). The
// picture is made on the screen itself and copied aside, rectangle by rectangle, where the still commands
// changed.
class StillLayer {
public:
    static constexpr uint32_t STEADY_FRAMES = 3;

    // Decides each new command's `still` flag and adds to `remake` the boxes where the kept picture no longer
    // holds what the still commands draw (commands that joined or left them). matches: ChangedAreas::Matches.
    void Classify(std::span<const DrawSummary> before, std::span<DrawSummary> now, const std::vector<int32_t>& matches,
                  PixelBox frame, std::vector<PixelBox>& remake);
    // Pixels of the frame a moving command of this frame (one of Classify's `now` that is not still) may
    // draw: a box around each of its pieces (DrawRecord::EachPieceBox). They are what Restore puts back in the
    // next frame.
    void MarkMoving(PixelBox box);
    // A picture of this size (the frame's), with nothing kept yet: the whole of it must be made.
    void Reset(int width, int height);
    // Copies the rectangle of the frame (whose top left corner lies at `origin` on the surface) from the
    // surface into the kept picture. The surface is 32 bits a pixel.
    void Keep(SDL_Surface* surface, int originX, int originY, PixelBox area);
    // Puts the kept picture back inside the rectangle where the surface may differ from it: the tiles the
    // frame before's moving commands were marked on (a moving command drawn then or earlier and unchanged
    // since). Everywhere else the surface still holds what the kept picture holds, since a command that
    // changed, went or turned still has all of its box drawn again. After Reset, all of the rectangle.
    void Restore(SDL_Surface* surface, int originX, int originY, PixelBox area) const;

    // Marks are kept per tile of this many pixels: rows of whole cache lines, a few rows high.
    static constexpr int TILE_WIDTH = 32, TILE_HEIGHT = 8;

private:
    std::vector<uint32_t> m_Pixels;
    int m_Width = 0, m_Height = 0;
    std::vector<PixelBox> m_Moving;
    std::vector<uint8_t> m_Matched;
    int m_TilesX = 0, m_TilesY = 0;
    std::vector<uint8_t> m_MovingTiles, m_MovedTiles; // this frame's marks, the frame before's (1 = marked)
    bool m_Fresh = true;                              // Reset since the last Classify
    bool m_RestoreAll = true;
};

} // namespace Engine
