#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteHolder.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A sprite stretched over its rectangle, tinted by the colour; without a sprite, a plain rectangle of the
// colour. A filled image shows only part of itself (a progress bar, a radial timer): FillAmount 0 shows
// nothing, 1 the whole picture; the picture is cut, never squeezed.
class Image : public Graphic, public SpriteHolder {
public:
    enum class FillMethod {
        None,       // the whole image
        Horizontal, // from the left edge (origin 0) or the right edge (origin 1)
        Vertical,   // from the bottom edge (origin 0) or the top edge (origin 1)
        Radial360,  // a sweep about the centre, starting at the bottom (origin 0), right (1), top (2) or left (3)
    };

    const std::shared_ptr<Sprite>& GetSprite() const override { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) override { m_Sprite = std::move(sprite); }

    // The element's width in canvas units, and setting it with the present anchors (height likewise).
    float Width();
    void SetWidth(float width);
    float Height();
    void SetHeight(float height);

    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    // 0..1, clamped (NaN counts as 0).
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    // Radial fills sweep clockwise (default) or counter-clockwise.
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }

    // Whether an unfilled picture keeps its own shape in a frame of another shape: it then covers the frame,
    // centred, and what reaches past the frame is cut off (a full-screen background on any screen), instead of
    // being stretched to the frame. Off by default.
    bool CropsToFrame() const { return m_CropsToFrame; }
    void SetCropsToFrame(bool crops) { m_CropsToFrame = crops; }

    void Draw(RenderContext& context, const UIFrame& frame) override;
    // The sprite's texture drops its GPU copies (its pixels stay with the sprite, which others may share).
    void ReleaseRendererCopies() override;

private:
    // The part of the picture's texture rectangle that covers a frame of that shape.
    Rect CroppedTo(const Rect& frame, Rect uv) const;
    void DrawLinearFill(RenderContext& context, const UIFrame& frame, Texture* texture, Rect uv, Color color);
    void DrawRadialFill(RenderContext& context, const UIFrame& frame, Texture* texture, Rect uv, Color color);

    std::shared_ptr<Sprite> m_Sprite;
    FillMethod m_FillMethod = FillMethod::None;
    float m_FillAmount = 1;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    bool m_CropsToFrame = false;
};

} // namespace Engine::UI
