#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/render/Image.h"
#include "engine/texpaint/PixelRect.h"

namespace Engine::TexPaint {

// The undo steps of one painted picture (RGBA8). When a step begins the whole picture is copied aside (one
// buffer, kept and reused); when it ends, only the rectangle of pixels that differ from that copy is kept, so
// a stamp costs a few kilobytes and a stroke across the whole face at most one picture. Undoing puts the kept
// pixels back exactly. The oldest step goes when more than the limit are kept.
class PaintHistory {
public:
    static constexpr size_t DEFAULT_STEPS = 16;

    explicit PaintHistory(size_t maxSteps = DEFAULT_STEPS) : m_MaxSteps(maxSteps > 0 ? maxSteps : 1) {}

    // Starts a step from the picture as it is now; a step already begun is ended first.
    void Begin(const Image& picture);
    bool Active() const { return m_Active; }
    // Ends the step begun. It is kept when a pixel changed; returns whether it was.
    bool End(const Image& picture);
    // Forgets the step begun, keeping nothing.
    void Abandon() { m_Active = false; }
    // Puts the pixels of the last kept step back; returns the rectangle restored (empty without a step). A step
    // begun and not ended is ended first, so it is the one undone.
    PixelRect Undo(Image& picture);

    size_t Steps() const { return m_Steps.size(); }
    size_t MaxSteps() const { return m_MaxSteps; }
    // Bytes held: the kept rectangles and the copy of the picture.
    size_t Bytes() const;
    void Clear();

private:
    struct Step {
        PixelRect rect;
        std::vector<uint8_t> pixels; // RGBA8 rows of rect, tightly packed
    };
    // The rectangle of pixels where the picture differs from the copy taken at Begin.
    PixelRect Changed(const Image& picture) const;

    size_t m_MaxSteps;
    bool m_Active = false;
    int m_Width = 0, m_Height = 0;
    std::vector<uint8_t> m_Before;
    std::deque<Step> m_Steps;
};

} // namespace Engine::TexPaint
