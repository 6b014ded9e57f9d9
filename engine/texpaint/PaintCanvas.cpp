/*
 * Lays brush dabs into an RGBA8 copy of a source picture, held by a texture, and reads the
 * source's alpha to tell where paint would show. A dab's centre becomes a whole-pixel rectangle,
 * which is clipped to the picture before rows are read or written. Changed rectangles gather in
 * m_Pending until SubmitChanges marks them on the texture and empties it. A null m_Painted means
 * that nothing can be painted, so the methods that touch pixels test it first. Undo is left to
 * m_History, which needs the picture both before and after the change.
 */
#include "engine/texpaint/PaintCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/texpaint/BrushDab.h"
#include "engine/texpaint/DabBlend.h"
#include "engine/texpaint/HugePages.h"

namespace Engine::TexPaint {

namespace {
const Image& EmptyImage() {
    static const Image empty;
    return empty;
}
} // namespace

PaintCanvas::PaintCanvas(Image source, const std::string& name) : m_Source(std::move(source)) {
    if (m_Source.Empty()) {
        Log::Warning("Paint surface '" + name + "' has an empty source picture: nothing can be painted");
        return;
    }
    m_Painted = Texture::FromImage(
        m_Source.Format() == PixelFormat::RGBA8 ? m_Source : m_Source.ConvertTo(PixelFormat::RGBA8), name);
    if (!m_Painted) return;
    // Dabs read and write the painted picture in place, 30-odd rows a page apart each: like the source copy, it
    // asks for huge pages (where the texture's buffer holds whole ones).
    const std::span<uint8_t> painted = m_Painted->MutablePixels().Bytes();
    AskForHugePages(painted.data(), painted.size());
    // The rows are taken here, before any dab, while the painted picture still equals the source.
    // If that fails, the texture is dropped too, so one null test on m_Painted covers both.
    if (!m_SourceRows.Assign(m_Painted->Pixels(), painted.data())) m_Painted.reset();
}

const Image& PaintCanvas::PaintedPixels() const { return m_Painted ? m_Painted->Pixels() : EmptyImage(); }

bool PaintCanvas::DabRect(const BrushDab& dab, Vector2 centre, PixelRect& rect) const {
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return false;
    // Far-away points are clamped before the conversion to int: they are off the picture either way.
    const float limit = 1e6f;
    // Halves round away from zero: centre 10 with a dab 4 wide gives left 8 (pixels 8 to 11),
    // while 5 wide gives 7.5, so left 8 (pixels 8 to 12).
    const int left =
        static_cast<int>(std::lround(std::clamp(centre.x, -limit, limit) - static_cast<float>(dab.Width()) / 2));
    const int top =
        static_cast<int>(std::lround(std::clamp(centre.y, -limit, limit) - static_cast<float>(dab.Height()) / 2));
    rect = PixelRect{left, top, dab.Width(), dab.Height()};
    return true;
}

// Fills the cache on the first call and returns it afterwards. It needs no refresh, because
// m_SourceRows is set once in the constructor and painting never alters it.
const std::vector<std::pair<int, int>>& PaintCanvas::ShapeSpans() const {
    if (!m_ShapeSpans.empty() || !m_Painted) return m_ShapeSpans;
    m_ShapeSpans.assign(static_cast<size_t>(Height()), {0, 0});
    const size_t pitch = static_cast<size_t>(Width()) * 4;
    for (int y = 0; y < Height(); ++y) {
        const uint8_t* row = m_SourceRows.Data() + static_cast<size_t>(y) * pitch;
        // Alphas 0, 0, 9, 0, 5, 0 give {2, 5}. The hole at 3 stays within the span, so CoversShape
        // still has to test each pixel's alpha.
        int first = 0, end = Width();
        while (first < end && row[static_cast<size_t>(first) * 4 + 3] == 0) ++first;
        while (end > first && row[static_cast<size_t>(end - 1) * 4 + 3] == 0) --end;
        m_ShapeSpans[static_cast<size_t>(y)] = {first, end};
    }
    return m_ShapeSpans;
}

// Walks the same clipped rectangle as LayDab but writes nothing, and stops at the first pixel that
// the dab would change inside the shape.
bool PaintCanvas::CoversShape(const BrushDab& dab, Vector2 centre) const {
    PixelRect whole;
    if (!m_Painted || dab.Empty() || !DabRect(dab, centre, whole)) return false;
    const PixelRect area = whole.Intersect(Bounds());
    if (area.Empty()) return false;
    const std::vector<std::pair<int, int>>& spans = ShapeSpans();
    const size_t pitch = static_cast<size_t>(Width()) * 4;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const int dabY = y - whole.y;
        const auto [shapeFirst, shapeEnd] = spans[static_cast<size_t>(y)];
        // The three limits are put in picture columns before they are compared. A dab row covering
        // 3 to 10 at whole.x -5 becomes -2 to 5; with the picture starting at 0 and the shape at
        // 2, the scan starts at 2. If end falls below first, the loop simply does not run.
        const int first = std::max({dab.RowFirst(dabY) + whole.x, area.x, shapeFirst});
        const int end = std::min({dab.RowEnd(dabY) + whole.x, area.x + area.width, shapeEnd});
        const uint8_t* keep = dab.KeepRow(dabY);
        const uint8_t* source = m_SourceRows.Data() + static_cast<size_t>(y) * pitch;
        for (int x = first; x < end; ++x)
            if (keep[static_cast<size_t>(x - whole.x) * 4] < 255 && source[static_cast<size_t>(x) * 4 + 3] > 0)
                return true;
    }
    return false;
}

bool PaintCanvas::OnShape(Vector2 point) const {
    if (!m_Painted || !std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    // The pixel whose square holds the point, as a one-pixel dab there would cover it.
    const float x = std::floor(point.x), y = std::floor(point.y);
    // Tested as floats before the casts below, since converting a negative float to size_t is
    // undefined. A point at -0.2 floors to -1 and is refused, though it lies close to pixel 0.
    if (x < 0 || y < 0 || x >= static_cast<float>(Width()) || y >= static_cast<float>(Height())) return false;
    // Index of the alpha byte: on a picture 100 wide, the point (3.9, 2.1) gives (2 * 100 + 3) * 4
    // + 3 = 815.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4 + 3;
    return m_SourceRows.Data()[at] > 0;
}

Vector2 PaintCanvas::PlaceInsideShape(const BrushDab& dab, Vector2 centre, float maxShift) {
    if (!m_Painted) return centre;
    return m_StampPlacement.Place(dab, m_SourceRows.Data(), Width(), Height(), centre, maxShift);
}

// Clips the dab to the picture, describes the visible part to BlendDab and adds it to the pending
// upload. Recording undo is up to the caller, who must have begun a step beforehand.
PixelRect PaintCanvas::LayDab(const BrushDab& dab, Vector2 centre) {
    PixelRect whole;
    if (!m_Painted || dab.Empty() || !DabRect(dab, centre, whole)) return {};
    const int left = whole.x, top = whole.y;
    const PixelRect area = whole.Intersect(Bounds());
    if (area.Empty()) return {};

    Image& picture = m_Painted->MutablePixels();
    DabPlacement placement;
    placement.pitch = static_cast<size_t>(Width()) * 4;
    // Both row pointers start at column 0 of the first visible row, not at the dab's left edge,
    // which may be negative; placement.left carries that offset.
    placement.pictureRow = picture.Bytes().data() + static_cast<size_t>(area.y) * placement.pitch;
    placement.sourceRow = m_SourceRows.Data() + static_cast<size_t>(area.y) * placement.pitch;
    placement.left = left;
    // Rows and columns from here on count within the dab. With left -5, top -3 and a dab 32 wide
    // on a larger picture, dabRow0 is 3, clipFirst 5 and clipEnd 0 + 27 + 5 = 32.
    placement.dabRow0 = area.y - top;
    placement.rows = area.height;
    placement.clipFirst = area.x - left;
    placement.clipEnd = area.x + area.width - left;
    BlendDab(dab, placement);
    m_Pending = m_Pending.Union(area);
    return area;
}

// Copies the source rows over the whole picture and leaves the history alone, so that ClearPaint
// can drop the steps while ClearPaintAsStep records the wipe as one.
void PaintCanvas::WipePaint() {
    if (!m_Painted) return;
    Image& picture = m_Painted->MutablePixels();
    std::memcpy(picture.Bytes().data(), m_SourceRows.Data(), picture.Bytes().size());
    m_Pending = Bounds();
}

void PaintCanvas::ClearPaint() {
    WipePaint();
    m_History.Clear();
}

bool PaintCanvas::ClearPaintAsStep() {
    if (!m_Painted) return false;
    // A step still open is ended by this call, so paint laid before the wipe stays a separate
    // step.
    BeginStep();
    WipePaint();
    return EndStep();
}

void PaintCanvas::BeginStep() {
    if (m_Painted) m_History.Begin(m_Painted->Pixels());
}

bool PaintCanvas::EndStep() { return m_Painted && m_History.End(m_Painted->Pixels()); }

PixelRect PaintCanvas::Undo() {
    if (!m_Painted) return {};
    const PixelRect restored = m_History.Undo(m_Painted->MutablePixels());
    // The restored pixels differ from what the texture last received, so they must be uploaded
    // like fresh paint.
    m_Pending = m_Pending.Union(restored);
    return restored;
}

PixelRect PaintCanvas::SubmitChanges() {
    const PixelRect changed = m_Pending;
    if (m_Painted && !changed.Empty()) m_Painted->MarkDirty(changed.x, changed.y, changed.width, changed.height);
    m_Pending = {};
    return changed;
}

// Starts from a copy of the source and overwrites only the colour channels where alpha is above 0,
// so format and alpha carry over untouched.
Image PaintCanvas::ResultImage() const {
    if (!m_Painted) return {};
    Image result = m_Source;
    const Image& painted = PaintedPixels();
    if (result.Format() == PixelFormat::RGBA8) {
        const uint8_t* from = painted.Bytes().data();
        uint8_t* to = result.Bytes().data();
        for (size_t i = 0, n = result.PixelCount(); i < n; ++i, from += 4, to += 4) {
            if (to[3] == 0) continue;
            to[0] = from[0], to[1] = from[1], to[2] = from[2];
        }
        return result;
    }
    // A float source keeps its exact alpha; only the colour comes from the painted picture.
    float* to = result.Floats().data();
    const uint8_t* from = painted.Bytes().data();
    for (size_t i = 0, n = result.PixelCount(); i < n; ++i, from += 4, to += 4) {
        if (to[3] == 0) continue;
        // Bytes 0 to 255 map to 0 to 1: 51 becomes 0.2 and 255 becomes exactly 1.
        to[0] = static_cast<float>(from[0]) / 255.0f;
        to[1] = static_cast<float>(from[1]) / 255.0f;
        to[2] = static_cast<float>(from[2]) / 255.0f;
    }
    return result;
}

} // namespace Engine::TexPaint
