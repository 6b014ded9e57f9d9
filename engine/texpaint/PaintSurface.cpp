/*
 * Turns touches into dabs on a PaintCanvas, groups them into undo steps and draws the painted
 * picture as a quad. In Update, FollowTouch maps the first touch to a picture pixel and passes it
 * to ContinueStroke or, in stamp mode, to FollowStampTouch; both lay their dabs through Lay.
 * Update then closes the undo step of a touch that no longer paints, unless m_StepByHand marks it
 * as one begun by BeginStroke, which EndStroke closes. Changed pixels are submitted in Update and
 * again in Draw.
 */
#include "engine/texpaint/PaintSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/texpaint/PaintCanvas.h"
#include "engine/texpaint/PaintSettings.h"

namespace Engine::TexPaint {

namespace {
const Image& NoImage() {
    static const Image empty;
    return empty;
}
// How many tip pixels make one world unit of the dab at brush size 0.5 (as a sprite of the tip shows it).
constexpr float TIP_PIXELS_PER_UNIT = 100;
} // namespace

PaintSurface::PaintSurface() = default;
PaintSurface::~PaintSurface() = default;

// Replaces the canvas, and the undo steps go with the old one. A finger still down paints nothing
// on the new picture, because m_TouchPaints is set again only when a touch begins. An unusable
// pixelsPerUnit becomes 100, as later code divides by it.
void PaintSurface::SetSource(Image source, float pixelsPerUnit, Vector2 pivot) {
    m_PixelsPerUnit = pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 100;
    m_Pivot = pivot;
    m_Path.End();
    m_TouchPaints = false;
    m_TouchPaintedShape = false;
    m_StampLaid = false;
    m_StepShows = false;
    m_StepByHand = false;
    m_Canvas.reset();
    const std::string name = "paint surface of " + gameObject().Name();
    if (source.Empty()) {
        Log::Warning("Paint surface '" + gameObject().Name() + "' was given an empty source picture");
        return;
    }
    m_Canvas = std::make_unique<PaintCanvas>(std::move(source), name);
}

// Copies just the sprite's rectangle out of its texture, so the rest of a larger texture is not
// painted. Without a texture the image stays empty, and SetSource warns and leaves no canvas.
void PaintSurface::SetSourceSprite(const Sprite& sprite) {
    Image whole;
    const Rect r = sprite.PixelRect();
    if (sprite.GetTexture()) {
        const Image& pixels = sprite.GetTexture()->Pixels();
        const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
        whole = Image(static_cast<int>(r.width), static_cast<int>(r.height));
        for (int y = 0; y < whole.Height(); ++y)
            for (int x = 0; x < whole.Width(); ++x) whole.SetPixel(x, y, pixels.GetPixel(x0 + x, y0 + y));
    }
    SetSource(std::move(whole), sprite.PixelsPerUnit(), sprite.Pivot());
}

const Image& PaintSurface::SourceImage() const { return m_Canvas ? m_Canvas->Source() : NoImage(); }
Image PaintSurface::ResultImage() const { return m_Canvas ? m_Canvas->ResultImage() : Image(); }
std::shared_ptr<Texture> PaintSurface::PaintedTexture() const { return m_Canvas ? m_Canvas->Painted() : nullptr; }

void PaintSurface::ClearPaint() {
    if (m_Canvas) m_Canvas->ClearPaint();
}

bool PaintSurface::ClearPaintAsStep() {
    if (!m_Canvas) return false;
    // Ended through this class rather than by the canvas, so that the open step is counted in
    // m_StepsKept or, if it shows nothing, abandoned.
    if (m_Canvas->StepActive()) EndStep();
    if (!m_Canvas->ClearPaintAsStep()) return false;
    ++m_StepsKept;
    return true;
}

void PaintSurface::BeginStep() {
    if (!m_Canvas) return;
    if (m_Canvas->StepActive()) EndStep();
    m_Canvas->BeginStep();
    m_StepShows = false;
}

// Keeps the open step only if one of its dabs showed and a pixel really differs. Safe to call with
// no step open; the by-hand mark is cleared in any case.
void PaintSurface::EndStep() {
    m_StepByHand = false;
    if (!m_Canvas || !m_Canvas->StepActive()) return;
    // Paint only on the picture's transparent surround is no step: undoing it would change nothing to see.
    if (!m_StepShows)
        m_Canvas->AbandonStep();
    else if (m_Canvas->EndStep())
        ++m_StepsKept;
}

bool PaintSurface::Undo() {
    if (!m_Canvas) return false;
    if (m_Canvas->StepActive()) {
        // The touch painting now is the last step; it lays nothing more.
        EndStep();
        m_TouchPaints = false;
        m_Path.End();
    }
    // An open step that showed nothing was abandoned above, so the one before it is undone here.
    // An empty rectangle means there was no step.
    return !m_Canvas->Undo().Empty();
}

size_t PaintSurface::UndoSteps() const { return m_Canvas ? m_Canvas->History().Steps() : 0; }
size_t PaintSurface::UndoBytes() const { return m_Canvas ? m_Canvas->History().Bytes() : 0; }

Vector2 PaintSurface::WorldToPixel(Vector3 world) const {
    if (!m_Canvas) return {};
    const Vector3 local = transform().InverseTransformPoint(world);
    const float w = static_cast<float>(m_Canvas->Width()), h = static_cast<float>(m_Canvas->Height());
    // The pivot moves the origin to the picture's corner, and y is flipped because pixel rows
    // count downwards. For a 200 by 100 picture at 100 pixels per unit with pivot (0.5, 0.5),
    // local (0.5, 0.25) gives x = 50 + 100 = 150 and y = 100 - (25 + 50) = 25.
    return {local.x * m_PixelsPerUnit + m_Pivot.x * w, h - (local.y * m_PixelsPerUnit + m_Pivot.y * h)};
}

// Measures one world unit along x in local space. Taking the length over x and y keeps the result
// right when the surface is turned in its plane: a local length of 0.5 at 100 pixels per unit
// gives 50.
float PaintSurface::PixelsPerWorldUnit() const {
    const Vector3 v = transform().InverseTransformVector({1, 0, 0});
    return std::sqrt(v.x * v.x + v.y * v.y) * m_PixelsPerUnit;
}

// Corners run bottom left, bottom right, top right, top left. A 200 by 100 picture at 100 pixels
// per unit with a centred pivot spans local x -1 to 1 and y -0.5 to 0.5. Without a canvas, all
// four fall on the local origin.
std::array<Vector2, 4> PaintSurface::WorldCorners() const {
    const float w = m_Canvas ? static_cast<float>(m_Canvas->Width()) / m_PixelsPerUnit : 0;
    const float h = m_Canvas ? static_cast<float>(m_Canvas->Height()) / m_PixelsPerUnit : 0;
    const float left = -m_Pivot.x * w, bottom = -m_Pivot.y * h;
    const Affine toWorld = transform().LocalToWorld();
    auto at = [&](float x, float y) {
        const Vector3 p = toWorld.Point({x, y, 0});
        return Vector2{p.x, p.y};
    };
    return {at(left, bottom), at(left + w, bottom), at(left + w, bottom + h), at(left, bottom + h)};
}

std::array<int, 2> PaintSurface::DabSize() const {
    const std::shared_ptr<Texture>& tip = PaintSettings::BrushTip();
    // At brush size 0.5 and 100 picture pixels per world unit the scale is 1, so a tip 64 wide
    // gives a dab 64 wide; at 50 pixels per unit it gives 32.
    const float scale = 2 * PaintSettings::BrushSize() * PixelsPerWorldUnit() / TIP_PIXELS_PER_UNIT;
    auto side = [&](int tipSide) {
        const float pixels = static_cast<float>(tipSide) * scale;
        // Must come before lround, which has no defined result for infinity or NaN. A missing tip
        // has side 0 and is raised to 1 by the clamp.
        if (!std::isfinite(pixels)) return 1;
        return static_cast<int>(std::clamp(std::lround(pixels), 1L, static_cast<long>(MAX_DAB_SIDE)));
    };
    return {side(tip ? tip->Width() : 0), side(tip ? tip->Height() : 0)};
}

// Rebuilds the dab only when the brush or the size in pixels has changed. The size is compared as
// well as the revision because it also follows the surface's transform. The reference is to m_Dab
// itself, so a later call may change what it shows.
const BrushDab& PaintSurface::PreparedDab() {
    const auto [w, h] = DabSize();
    if (m_DabRevision != PaintSettings::BrushRevision() || m_Dab.Width() != w || m_Dab.Height() != h) {
        const std::shared_ptr<Texture>& tip = PaintSettings::BrushTip();
        m_Dab.Prepare(tip ? tip->Pixels() : NoImage(), w, h, PaintSettings::BrushColor(),
                      PaintSettings::Tool() == PaintTool::Erase);
        m_DabRevision = PaintSettings::BrushRevision();
    }
    return m_Dab;
}

// Separate dabs are spaced by the longer side and continuous ones by the shorter, so a long,
// narrow tip neither crowds in the first mode nor leaves wide gaps in the second. The floor of one
// pixel keeps tiny dabs from giving a step near zero.
float PaintSurface::Spacing(const BrushDab& dab) const {
    if (PaintSettings::SpacingMode() == DabSpacingMode::SeparateDabs)
        return SEPARATE_SPACING * static_cast<float>(std::max(dab.Width(), dab.Height()));
    return std::max(1.0f, CONTINUOUS_SPACING * static_cast<float>(std::min(dab.Width(), dab.Height())));
}

// The two flags are reset at different moments, one per touch and one per undo step, so the shape
// is examined until both are set. The caller must have checked m_Canvas.
void PaintSurface::Lay(const BrushDab& dab, Vector2 pixel) {
    // Only until the first dab that shows: later dabs of the touch need not look at the source.
    if (!m_TouchPaintedShape || !m_StepShows) {
        const bool shows = m_Canvas->CoversShape(dab, pixel);
        m_TouchPaintedShape = m_TouchPaintedShape || shows;
        m_StepShows = m_StepShows || shows;
    }
    m_Canvas->LayDab(dab, pixel);
}

void PaintSurface::BeginStroke(Vector2 pixel) {
    if (!m_Canvas) return;
    BeginStep();
    // Has to follow BeginStep, which may end an earlier step and clear this mark on the way.
    // Without it, Update would close the stroke's step at once, as no touch is painting.
    m_StepByHand = true;
    const BrushDab& dab = PreparedDab();
    m_Path.Begin(pixel, [&](Vector2 at) { Lay(dab, at); });
}

// Fetches the dab anew on each call, so a brush changed in mid-stroke takes effect from the next
// point. FollowTouch also uses it for a touch's first point, having ended the old path.
void PaintSurface::ContinueStroke(Vector2 pixel) {
    if (!m_Canvas) return;
    const BrushDab& dab = PreparedDab();
    m_Path.LineTo(pixel, Spacing(dab), [&](Vector2 at) { Lay(dab, at); });
}

void PaintSurface::EndStroke() {
    m_Path.End();
    // A step begun by a touch is left open here, for Update to close.
    if (m_StepByHand) EndStep();
}

// Joins a step already open; otherwise the dab becomes a step of its own.
void PaintSurface::LayDabAt(Vector2 pixel) {
    if (!m_Canvas) return;
    const bool ownStep = !m_Canvas->StepActive();
    if (ownStep) BeginStep();
    Lay(PreparedDab(), pixel);
    if (ownStep) EndStep();
}

void PaintSurface::LayStampNear(Vector2 pixel) {
    const BrushDab& dab = PreparedDab();
    // The allowed shift is a fraction of the dab's shorter side, so small stamps move less than
    // large ones.
    const float reach = STAMP_MAX_SHIFT * static_cast<float>(std::min(dab.Width(), dab.Height()));
    LayDabAt(m_Canvas->PlaceInsideShape(dab, pixel, reach));
}

// Lays at most one stamp per touch, at the first point found on the shape. A finger that lands
// beside the shape and slides onto it therefore still stamps.
void PaintSurface::FollowStampTouch(const Touch& touch, Vector2 pixel) {
    if (!m_StampLaid) {
        if (touch.phase == TouchPhase::Began || !m_Path.Active()) {
            m_StampLaid = m_Canvas->OnShape(pixel);
            if (m_StampLaid) LayStampNear(pixel);
        } else {
            // The first point of the way since the last frame that lies on the shape, a pixel at a time (a far
            // jump in coarser steps).
            constexpr float MAX_STEPS = 4096;
            const Vector2 from = m_Path.Last();
            const Vector2 delta = pixel - from;
            const float length = delta.Length();
            // A move of (30, 40) is 50 long and gets 50 steps of one pixel; one of 10000 is held
            // to 4096 steps of about 2.4 pixels. A length that is not finite gets one step, whose
            // point OnShape then refuses.
            const int steps =
                std::isfinite(length) ? static_cast<int>(std::clamp(std::ceil(length), 1.0f, MAX_STEPS)) : 1;
            // Starts at 1 because the point at 0 was already tested in an earlier frame.
            for (int i = 1; i <= steps && !m_StampLaid; ++i) {
                const Vector2 at = from + delta * (static_cast<float>(i) / static_cast<float>(steps));
                m_StampLaid = m_Canvas->OnShape(at);
                if (m_StampLaid) LayStampNear(at);
            }
        }
    }
    // Moves on even after the stamp is laid, without laying anything, so the next search starts
    // from this frame's point.
    m_Path.MoveTo(pixel);
}

void PaintSurface::FollowTouch() {
    if (Input::TouchCount() == 0) {
        m_IgnoreTouch = false;
        m_TouchPaintedShape = false;
    } else if (Input::GetTouch(0).phase == TouchPhase::Began) {
        // Whether or not this touch may paint.
        m_TouchPaintedShape = false;
        m_StampLaid = false;
    }
    // Switching input off ends the touch's painting for good: m_TouchPaints comes back only with a
    // new Began, so switching it on again under the same finger does not resume the stroke.
    if (!PaintSettings::PaintingInputEnabled() || Input::TouchCount() == 0) {
        m_TouchPaints = false;
        m_Path.End();
        return;
    }
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        m_TouchPaints = !m_IgnoreTouch;
        m_Path.End();
        // Taken before the first dab, so that the history's copy shows the picture without this
        // touch's paint.
        if (m_TouchPaints) BeginStep();
    }
    if (m_IgnoreTouch) {
        m_TouchPaints = false;
        // The ignored touch is let go when it lifts or is cancelled, so the next one may paint.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) m_IgnoreTouch = false;
        return;
    }
    if (!m_TouchPaints) return;
    // Dabs already laid stay on the picture, and Update closes their step. The cancelled position
    // itself is not painted.
    if (touch.phase == TouchPhase::Canceled) {
        m_TouchPaints = false;
        m_Path.End();
        return;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // The z distance from camera to surface, so that the screen point is projected to the
    // surface's depth.
    const float depth = transform().Position().z - camera->transform().Position().z;
    const Vector2 pixel = WorldToPixel(camera->ScreenToWorldPoint({touch.position.x, touch.position.y, depth}));
    if (m_StampMode)
        FollowStampTouch(touch, pixel);
    else
        ContinueStroke(pixel);
    // Checked after painting, so the point where the finger lifted is still laid.
    if (touch.phase == TouchPhase::Ended) {
        m_TouchPaints = false;
        m_Path.End();
    }
}

// Joins rather than replaces the rectangle, because it runs in both Update and Draw, and the
// canvas reports only what is new since its last call.
void PaintSurface::SubmitChanges() {
    if (m_Canvas) m_ChangedThisFrame = m_ChangedThisFrame.Union(m_Canvas->SubmitChanges());
}

void PaintSurface::Update() {
    m_ChangedThisFrame = {};
    if (!m_Canvas) return;
    FollowTouch();
    // A touch that stopped painting (lifted, cancelled, painting switched off) closes its undo step.
    if (!m_TouchPaints && !m_StepByHand && m_Canvas->StepActive()) EndStep();
    SubmitChanges();
}

void PaintSurface::Draw(RenderContext& context) {
    if (!m_Canvas) return;
    // Painting done after this frame's Update (by other components) is uploaded too.
    SubmitChanges();
    // Comes after the submit, so the texture is still brought up to date when something else draws
    // it.
    if (!m_DrawsItself) return;
    context.DrawQuad(m_Canvas->Painted().get(), WorldCorners(), Rect{0, 0, 1, 1}, Color::White());
}

} // namespace Engine::TexPaint
