#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/PixelBox.h"
#include "engine/render/StillLayer.h"

struct SDL_Surface;

namespace Engine {

class RenderContext;

// Draws each frame over the pixels of the frame before, again only where the two differ (ChangedAreas): for a
// software renderer, whose surface keeps its pixels from frame to frame. The frame is recorded first
// (DrawRecord) and compared with the last one; each changed rectangle is then the kept picture of what stands
// still (StillLayer) copied back, with only the moving commands that reach into it drawn over it, cut to it.
// The whole frame is drawn when this is the first frame, when the surface, its size, the picture's place on
// it or the background colour changed, when unchanged commands come in another order, or when most of it
// changed.
class PartialRedraw {
public:
    // What the kept pixels depend on besides the commands.
    struct Setting {
        SDL_Surface* target = nullptr; // the surface drawn on, 32 bits a pixel
        int targetWidth = 0, targetHeight = 0;
        PixelBox picture; // the frame's place on the surface (a letterboxed window's viewport)
        Color background;
        bool operator==(const Setting&) const = default;
    };
    // What the last frame drew: the whole frame, or these rectangles (none when nothing changed); and the
    // rectangles where the kept still picture was made again.
    struct Outcome {
        bool whole = true;
        std::vector<PixelBox> areas;
        std::vector<PixelBox> remade;
    };

    // drawScene draws the frame through the context; beginWhole prepares a whole frame on a new surface or
    // setting (its clears; the context's clear before the first draw is set up here).
    void Draw(RenderContext& context, const Setting& setting, const std::function<void(RenderContext&)>& drawScene,
              const std::function<void()>& beginWhole);
    const Outcome& Last() const { return m_Last; }

private:
    DrawRecord m_Record;
    std::vector<DrawSummary> m_Before, m_Now;
    std::vector<PixelBox> m_Pieces; // one moving command's (DrawRecord::PieceBoxes)
    ChangedAreas m_Changes;
    StillLayer m_Still;
    Setting m_Setting;
    bool m_HasBefore = false;
    bool m_StillMade = false;
    Outcome m_Last;
};

} // namespace Engine
