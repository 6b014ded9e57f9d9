/*
 * Records undo steps by copying the whole picture at Begin and keeping, at End, the old pixels of
 * the smallest rectangle around what changed. Undo takes the newest step off the deque and writes
 * its rows back. Both Begin and Undo end an open step first, so at most one is open. m_Width and
 * m_Height describe m_Before and the kept steps alike, which is why a picture of another size is
 * refused or starts the list afresh.
 */
#include "engine/texpaint/PaintHistory.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace Engine::TexPaint {

namespace {
constexpr size_t BYTES_PER_PIXEL = 4;
bool Usable(const Image& picture) { return !picture.Empty() && picture.Format() == PixelFormat::RGBA8; }
} // namespace

void PaintHistory::Begin(const Image& picture) {
    if (m_Active) End(picture);
    if (!Usable(picture)) return;
    if (picture.Width() != m_Width || picture.Height() != m_Height) {
        // Another picture: the steps of the old one cannot be put on it.
        m_Steps.clear();
        m_Width = picture.Width();
        m_Height = picture.Height();
    }
    const std::span<const uint8_t> bytes = picture.Bytes();
    m_Before.assign(bytes.begin(), bytes.end());
    m_Active = true;
}

// Grows a bounding box over the rows that differ. On a picture 100 wide, changes at (10, 5) and
// (40, 7) give {10, 5, 31, 3}.
PixelRect PaintHistory::Changed(const Image& picture) const {
    const size_t pitch = static_cast<size_t>(m_Width) * BYTES_PER_PIXEL;
    const uint8_t* now = picture.Bytes().data();
    const uint8_t* before = m_Before.data();
    int top = -1, bottom = -1, left = m_Width, right = -1;
    for (int y = 0; y < m_Height; ++y) {
        const uint8_t* a = now + static_cast<size_t>(y) * pitch;
        const uint8_t* b = before + static_cast<size_t>(y) * pitch;
        // Whole equal rows are skipped cheaply. This test is also what stops the two searches
        // below, which have no bounds check: they run only on a row known to hold a differing
        // pixel.
        if (std::memcmp(a, b, pitch) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int first = 0;
        while (std::memcmp(a + static_cast<size_t>(first) * BYTES_PER_PIXEL,
                           b + static_cast<size_t>(first) * BYTES_PER_PIXEL, BYTES_PER_PIXEL) == 0)
            ++first;
        int last = m_Width - 1;
        while (std::memcmp(a + static_cast<size_t>(last) * BYTES_PER_PIXEL,
                           b + static_cast<size_t>(last) * BYTES_PER_PIXEL, BYTES_PER_PIXEL) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

bool PaintHistory::End(const Image& picture) {
    if (!m_Active) return false;
    // Closed before the checks, so a step that is refused or changed nothing does not stay open.
    m_Active = false;
    if (!Usable(picture) || picture.Width() != m_Width || picture.Height() != m_Height) {
        Log::Warning("PaintHistory: the picture changed size during a step; the step is not kept");
        return false;
    }
    const PixelRect rect = Changed(picture);
    if (rect.Empty()) return false;
    Step step;
    step.rect = rect;
    const size_t pitch = static_cast<size_t>(m_Width) * BYTES_PER_PIXEL;
    const size_t rowBytes = static_cast<size_t>(rect.width) * BYTES_PER_PIXEL;
    // Rows are packed without the picture's pitch: a rectangle 31 by 3 takes 124 bytes a row, 372
    // in all.
    step.pixels.resize(rowBytes * static_cast<size_t>(rect.height));
    for (int y = 0; y < rect.height; ++y)
        std::memcpy(step.pixels.data() + static_cast<size_t>(y) * rowBytes,
                    m_Before.data() + static_cast<size_t>(rect.y + y) * pitch +
                        static_cast<size_t>(rect.x) * BYTES_PER_PIXEL,
                    rowBytes);
    // Making room before the push keeps the count within the limit. The constructor forces the
    // limit to at least 1, so the deque is not empty here.
    if (m_Steps.size() >= m_MaxSteps) m_Steps.pop_front();
    m_Steps.push_back(std::move(step));
    return true;
}

PixelRect PaintHistory::Undo(Image& picture) {
    // If the open step changed nothing, End keeps nothing and the step before it is undone
    // instead.
    if (m_Active) End(picture);
    if (m_Steps.empty() || !Usable(picture) || picture.Width() != m_Width || picture.Height() != m_Height) return {};
    const Step step = std::move(m_Steps.back());
    m_Steps.pop_back();
    const size_t pitch = static_cast<size_t>(m_Width) * BYTES_PER_PIXEL;
    const size_t rowBytes = static_cast<size_t>(step.rect.width) * BYTES_PER_PIXEL;
    uint8_t* to = picture.Bytes().data();
    for (int y = 0; y < step.rect.height; ++y)
        std::memcpy(to + static_cast<size_t>(step.rect.y + y) * pitch +
                        static_cast<size_t>(step.rect.x) * BYTES_PER_PIXEL,
                    step.pixels.data() + static_cast<size_t>(y) * rowBytes, rowBytes);
    return step.rect;
}

size_t PaintHistory::Bytes() const {
    // Capacity rather than size, because m_Before holds on to its memory between steps.
    size_t bytes = m_Before.capacity();
    for (const Step& step : m_Steps) bytes += step.pixels.capacity();
    return bytes;
}

// Also drops an open step, so a later End returns false. The picture copy keeps its memory for the
// next Begin.
void PaintHistory::Clear() {
    m_Steps.clear();
    m_Active = false;
}

} // namespace Engine::TexPaint
