#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/PixelBox.h"

namespace Engine {

class RenderContext;

// Draws each frame over the pixels of the frame before, again only where the two differ (ChangedAreas): for a
// software renderer, whose surface keeps its pixels from frame to frame. The frame is recorded first
// (DrawRecord), compared with the last one, then drawn inside the changed rectangles only (every command that
// reaches into one, cut to it), or whole when too much changed, when this is the first frame, or when the
// surface, its size, the picture's place on it or the background colour changed.
class PartialRedraw {
public:
    // What the kept pixels depend on besides the commands.
    struct Setting {
        const void* target = nullptr; // the surface drawn on
        int targetWidth = 0, targetHeight = 0;
        PixelBox picture; // the frame's place on the surface (a letterboxed window's viewport)
        Color background;
        bool operator==(const Setting&) const = default;
    };
    // What the last frame drew: the whole frame, or these rectangles (none when nothing changed).
    struct Outcome {
        bool whole = true;
        std::vector<PixelBox> areas;
    };

    // drawScene draws the frame through the context; beginWhole prepares a whole frame (its clears; the
    // context's clear before the first draw is set up for each rectangle here).
    void Draw(RenderContext& context, const Setting& setting, const std::function<void(RenderContext&)>& drawScene,
              const std::function<void()>& beginWhole);
    // The next frame is drawn whole (someone else drew on the surface).
    void Forget() { m_HasBefore = false; }
    const Outcome& Last() const { return m_Last; }

private:
    DrawRecord m_Record;
    std::vector<DrawSummary> m_Before, m_Now;
    ChangedAreas m_Changes;
    Setting m_Setting;
    bool m_HasBefore = false;
    Outcome m_Last;
};

} // namespace Engine
