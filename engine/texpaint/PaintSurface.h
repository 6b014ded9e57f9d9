#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/WorldRenderable.h"
#include "engine/texpaint/BrushDab.h"
#include "engine/texpaint/PixelRect.h"
#include "engine/texpaint/StrokePath.h"

namespace Engine {
class Sprite;
class Texture;
struct Touch;
} // namespace Engine

namespace Engine::TexPaint {

class PaintCanvas;

// A picture in the world that the first touch paints on with the shared brush (PaintSettings). Each frame
// it reads the first touch itself, maps the finger's world position into the picture's pixels and lays
// dabs along the path from the previous position, so a fast stroke has no gaps. It draws the source with the
// paint over it, limited to the source's shape, like a sprite at its object's transform, and uploads only
// the rectangle that changed.
//
// Stamp mode off: painting follows the finger. On: each touch puts the brush image once, where it first
// reaches the picture's shape (where it goes down, or where a touch that went down beside it slides onto it),
// moved inwards from the shape's edge as far as it takes to show whole (STAMP_MAX_SHIFT), and dragging does
// not paint. With the dab spacing mode SeparateDabs a stroke is laid as separate dabs
// spaced along the path instead of a continuous line.
class PaintSurface : public WorldRenderable {
public:
    // Picture pixels between two dabs of a continuous stroke, as a fraction of the dab's smaller side.
    static constexpr float CONTINUOUS_SPACING = 0.12f;
    // Distance between two separate dabs, as a multiple of the dab's larger side (> 1 leaves a gap).
    static constexpr float SEPARATE_SPACING = 1.6f;
    // Dabs are at most this many pixels on a side, whatever the brush size.
    static constexpr int MAX_DAB_SIDE = 2048;
    // A stamp a touch puts near the edge of the shape moves inwards until it lies wholly on it, by at most this
    // fraction of its smaller side (so it still covers the place touched).
    static constexpr float STAMP_MAX_SHIFT = 0.5f;

    PaintSurface();
    ~PaintSurface() override;

    // The picture painted on, drawn with pixelsPerUnit of its pixels per world unit and its pivot (a fraction
    // of the picture, (0, 0) at its bottom left) on the object's position. Any paint is gone. An empty image
    // leaves the surface without a picture (one log line).
    void SetSource(Image source, float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f});
    // The sprite's own pixels, pixels per unit and pivot.
    void SetSourceSprite(const Sprite& sprite);
    bool HasSource() const { return m_Canvas != nullptr; }

    // The picture as it was given.
    const Image& SourceImage() const;
    // A new image of the source's size and format holding the picture as now painted, with the source's
    // transparency applied (see PaintCanvas::ResultImage). Empty without a source.
    Image ResultImage() const;
    // What is drawn (nullptr without a source).
    std::shared_ptr<Texture> PaintedTexture() const;
    // Removes all paint, and with it every undo step.
    void ClearPaint();

    // Undo. Each touch that lays paint that shows (see TouchPaintedShape), each stroke by hand (BeginStroke to
    // EndStroke) and each LayDabAt outside them is one step; ClearPaintAsStep is one too (false when there
    // was no paint to remove). Undo puts the last step's pixels back exactly (a touch still painting is ended
    // first, and undone); false when there is no step. StepsKept counts the steps kept so far, ever rising, so
    // a caller can tell when a touch has made one.
    bool ClearPaintAsStep();
    bool Undo();
    size_t UndoSteps() const;
    uint64_t StepsKept() const { return m_StepsKept; }
    // Bytes the undo steps hold.
    size_t UndoBytes() const;

    // Off: the surface takes touches and keeps its painted texture up to date but draws nothing itself, for a
    // picture that something else shows (a rig's slot drawing PaintedTexture(), so that the rig's later slots
    // stay over the paint). On by default.
    bool DrawsItself() const { return m_DrawsItself; }
    void SetDrawsItself(bool on) { m_DrawsItself = on; }

    // The first touch now down paints nothing on this surface until it is lifted (a touch that began on a
    // button or a palette, for instance). Takes effect in this frame's Update when called before it.
    void IgnoreCurrentTouch() { m_IgnoreTouch = true; }

    bool StampMode() const { return m_StampMode; }
    void SetStampMode(bool on) { m_StampMode = on; }

    // Where a world point falls on the picture: pixels, x right, y down from the top row (outside the
    // picture for points beside it).
    Vector2 WorldToPixel(Vector3 world) const;
    // Picture pixels per world unit along the object's x axis.
    float PixelsPerWorldUnit() const;
    // Corners in world space: bottom left, bottom right, top right, top left.
    std::array<Vector2, 4> WorldCorners() const;
    // The size of one dab in picture pixels with the current brush.
    std::array<int, 2> DabSize() const;

    // Painting by hand, in picture pixels, with the current brush and spacing mode (what touches do).
    void BeginStroke(Vector2 pixel);
    void ContinueStroke(Vector2 pixel);
    void EndStroke();
    // One dab (a stamp) at the point.
    void LayDabAt(Vector2 pixel);

    // The current first touch (or the one lifted in this frame) has laid paint that shows: a dab that changed a
    // pixel inside the source's shape. Painting by hand counts too; false again when the next touch goes down
    // and in the first Update without a touch.
    bool TouchPaintedShape() const { return m_TouchPaintedShape; }

    // Pixels changed in this frame (by touches in this frame's Update, and any painting since then), the
    // rectangle uploaded at the next draw. Empty when nothing changed.
    PixelRect ChangedThisFrame() const { return m_ChangedThisFrame; }

    void Draw(RenderContext& context) override;

protected:
    void Update() override;

private:
    void FollowTouch();
    void FollowStampTouch(const Touch& touch, Vector2 pixel);
    void LayStampNear(Vector2 pixel);
    void Lay(const BrushDab& dab, Vector2 pixel);
    const BrushDab& PreparedDab();
    float Spacing(const BrushDab& dab) const;
    void SubmitChanges();
    void BeginStep();
    void EndStep();

    std::unique_ptr<PaintCanvas> m_Canvas;
    float m_PixelsPerUnit = 100;
    Vector2 m_Pivot{0.5f, 0.5f};
    bool m_StampMode = false;
    bool m_DrawsItself = true;
    bool m_IgnoreTouch = false;
    // The current touch went down while painting input was on and has not been stopped since.
    bool m_TouchPaints = false;
    bool m_TouchPaintedShape = false;
    // In stamp mode: the current touch has put its stamp.
    bool m_StampLaid = false;
    // The undo step now open has laid paint that shows; it was opened by BeginStroke (not by a touch).
    bool m_StepShows = false;
    bool m_StepByHand = false;
    uint64_t m_StepsKept = 0;
    StrokePath m_Path;
    BrushDab m_Dab;
    uint64_t m_DabRevision = 0;
    PixelRect m_ChangedThisFrame;
};

} // namespace Engine::TexPaint
