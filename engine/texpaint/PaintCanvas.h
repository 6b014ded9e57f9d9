#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/texpaint/PaintHistory.h"
#include "engine/texpaint/PixelRect.h"
#include "engine/texpaint/SourceRows.h"
#include "engine/texpaint/StampPlacement.h"

namespace Engine {
class Texture;
}

namespace Engine::TexPaint {

class BrushDab;

// The pixels of one paint surface: the source picture and the painted picture drawn in its place. The
// painted picture is the source with the paint laid over it; its alpha is always the source's alpha, so
// paint never shows outside the source's shape. Laying a dab changes only the pixels under it and
// allocates nothing.
class PaintCanvas {
public:
    // The source is kept as given (any format); the painted picture starts as an RGBA8 copy of it.
    explicit PaintCanvas(Image source, const std::string& name = "painted picture");
    PaintCanvas(const PaintCanvas&) = delete;
    PaintCanvas& operator=(const PaintCanvas&) = delete;

    int Width() const { return m_Source.Width(); }
    int Height() const { return m_Source.Height(); }
    PixelRect Bounds() const { return {0, 0, Width(), Height()}; }

    // The source picture exactly as it was given.
    const Image& Source() const { return m_Source; }
    // The painted picture as a texture (nullptr for an empty source, or when there was no memory for the
    // canvas's pictures). Its CPU pixels are the truth; the rows
    // changed since the last SubmitChanges are re-uploaded at the next draw.
    const std::shared_ptr<Texture>& Painted() const { return m_Painted; }
    // The painted picture's pixels (RGBA8).
    const Image& PaintedPixels() const;

    // Lays the dab with its middle at a picture point (pixels, x right, y down from the top row; fractions
    // are rounded to whole pixels). Returns the pixels it changed: the dab's rectangle clipped to the picture.
    PixelRect LayDab(const BrushDab& dab, Vector2 centre);
    // Whether the dab laid there would change a pixel inside the source's shape (source alpha above 0): paint
    // that shows, as against paint on the picture's transparent surround or beside the picture.
    bool CoversShape(const BrushDab& dab, Vector2 centre) const;
    // Whether the picture point (as LayDab takes it) falls on a pixel inside the source's shape.
    bool OnShape(Vector2 point) const;
    // Where a stamp dropped at `centre` lies whole inside the source's shape, at most maxShift pixels away
    // (see StampPlacement).
    Vector2 PlaceInsideShape(const BrushDab& dab, Vector2 centre, float maxShift);
    // Removes all paint: the painted picture becomes the source again. The undo steps go too.
    void ClearPaint();

    // Undo steps of the painted picture (see PaintHistory): what changes between BeginStep and EndStep is one
    // step; EndStep says whether it was kept (false when no pixel changed), AbandonStep keeps nothing. Undo puts
    // the last step's pixels back and returns the rectangle restored (empty without a step).
    void BeginStep();
    bool StepActive() const { return m_History.Active(); }
    bool EndStep();
    void AbandonStep() { m_History.Abandon(); }
    PixelRect Undo();
    // Removes all paint as one undo step; false when there was no paint to remove (no step).
    bool ClearPaintAsStep();
    const PaintHistory& History() const { return m_History; }

    // Pixels changed since the last call (bounding rectangle), marked on the texture for upload.
    PixelRect SubmitChanges();
    PixelRect PendingChanges() const { return m_Pending; }

    // A new image of the source's size and format holding the picture as now painted, with the source's
    // transparency applied: the alpha of every pixel is the source's own, and where the source is fully
    // transparent the source's pixel is taken as it is, so no paint remains outside its shape.
    Image ResultImage() const;

private:
    void WipePaint();
    // The dab's rectangle on the picture for a centre (see LayDab), unclipped; false for a centre that is
    // not a finite point.
    bool DabRect(const BrushDab& dab, Vector2 centre, PixelRect& rect) const;

    // Per source row, the pixels [first, end) from the first to the last inside the shape (first == end for a
    // row without any); made at the first CoversShape, so rows of the surround are passed over at once.
    const std::vector<std::pair<int, int>>& ShapeSpans() const;

    Image m_Source;
    std::shared_ptr<Texture> m_Painted;
    mutable std::vector<std::pair<int, int>> m_ShapeSpans;
    // The source in RGBA8, as erasing reads it.
    SourceRows m_SourceRows;
    PixelRect m_Pending;
    PaintHistory m_History;
    StampPlacement m_StampPlacement;
};

} // namespace Engine::TexPaint
