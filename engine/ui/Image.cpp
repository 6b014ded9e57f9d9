#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/ui/ClippedDraw.h"

namespace Engine::UI {

namespace {
constexpr float PI = 3.14159265358979323846f;

// The point where a ray from the centre of the square [-1, 1]² at this angle leaves it. Radial fills work in
// this square and map it onto the rectangle, so a quarter of the fill is a quarter of the picture whatever
// its proportions.
Vector2 SquareEdgeAt(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float reach = std::max(std::abs(c), std::abs(s));
    return {c / reach, s / reach};
}
} // namespace

float Image::Width() { return rectTransform().Size().x; }

void Image::SetWidth(float width) { rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width); }

float Image::Height() { return rectTransform().Size().y; }

void Image::SetHeight(float height) {
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

void Image::SetFillAmount(float amount) { m_FillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::ReleaseRendererCopies() {
    if (m_Sprite && m_Sprite->GetTexture()) m_Sprite->GetTexture()->ReleaseRendererCopies();
}

Rect Image::CroppedTo(const Rect& frame, Rect uv) const {
    const Rect pixels = m_Sprite ? m_Sprite->PixelRect() : Rect{};
    if (!(frame.width > 0 && frame.height > 0 && pixels.width > 0 && pixels.height > 0)) return uv;
    const float frameAspect = frame.width / frame.height, pictureAspect = pixels.width / pixels.height;
    if (frameAspect > pictureAspect) { // a wider frame: the picture's top and bottom are cut
        const float kept = uv.height * pictureAspect / frameAspect;
        uv.y += (uv.height - kept) / 2;
        uv.height = kept;
    } else {
        const float kept = uv.width * frameAspect / pictureAspect;
        uv.x += (uv.width - kept) / 2;
        uv.width = kept;
    }
    return uv;
}

void Image::Draw(RenderContext& context, const UIFrame& frame) {
    const Color color = DrawColor();
    if (!(color.a > 0)) return;
    Texture* texture = m_Sprite ? m_Sprite->GetTexture().get() : nullptr;
    const Rect uv = m_Sprite ? Rect{m_Sprite->U0(), m_Sprite->V0(), m_Sprite->U1() - m_Sprite->U0(),
                                    m_Sprite->V1() - m_Sprite->V0()}
                             : Rect{0, 0, 1, 1};
    switch (m_FillMethod) {
    case FillMethod::None:
        DrawQuadClipped(context, texture, frame.ScreenCorners(), m_CropsToFrame ? CroppedTo(frame.rect, uv) : uv, color,
                        ScreenClipRect());
        return;
    case FillMethod::Horizontal:
    case FillMethod::Vertical: DrawLinearFill(context, frame, texture, uv, color); return;
    case FillMethod::Radial360: DrawRadialFill(context, frame, texture, uv, color); return;
    }
}

void Image::DrawLinearFill(RenderContext& context, const UIFrame& frame, Texture* texture, Rect uv, Color color) {
    if (!(m_FillAmount > 0)) return;
    UIFrame part = frame;
    Rect& r = part.rect;
    const bool fromFarEdge = m_FillOrigin == 1;
    if (m_FillMethod == FillMethod::Horizontal) {
        const float cut = r.width * m_FillAmount, uvCut = uv.width * m_FillAmount;
        if (fromFarEdge) r.x += r.width - cut, uv.x += uv.width - uvCut;
        r.width = cut, uv.width = uvCut;
    } else {
        // v runs downwards: the bottom of the picture is the end of its uv rectangle.
        const float cut = r.height * m_FillAmount, uvCut = uv.height * m_FillAmount;
        if (fromFarEdge)
            r.y += r.height - cut;
        else
            uv.y += uv.height - uvCut;
        r.height = cut, uv.height = uvCut;
    }
    DrawQuadClipped(context, texture, part.ScreenCorners(), uv, color, ScreenClipRect());
}

void Image::DrawRadialFill(RenderContext& context, const UIFrame& frame, Texture* texture, Rect uv, Color color) {
    if (!(m_FillAmount > 0)) return;
    const Rect& r = frame.rect;
    // From the square to the element's space and its texture coordinates (v down).
    auto vertexAt = [&](Vector2 square) {
        const float fx = (square.x + 1) / 2, fy = (square.y + 1) / 2;
        const Vector3 screen = frame.toScreen.Point({r.x + fx * r.width, r.y + fy * r.height, 0});
        return RenderVertex{{screen.x, screen.y}, {uv.x + fx * uv.width, uv.y + (1 - fy) * uv.height}, color};
    };
    const float start = -PI / 2 + static_cast<float>(std::clamp(m_FillOrigin, 0, 3)) * PI / 2;
    const float sweep = 2 * PI * m_FillAmount * (m_FillClockwise ? -1.0f : 1.0f);
    // Cut into pieces of at most an eighth of a turn, each inside one side of the square, so every piece is
    // a convex triangle from the centre.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (PI / 4) - 1e-4f)));
    const RenderVertex centre = vertexAt({0, 0});
    const std::optional<Rect> clip = ScreenClipRect();
    // Piece boundaries fall on the square's corners and the middles of its sides, so each piece's outer edge
    // is straight.
    std::vector<float> angles{start};
    const float eighth = PI / 4;
    const float direction = sweep < 0 ? -1.0f : 1.0f;
    float next = start;
    for (int i = 0; i < pieces + 1; ++i) {
        next = start + direction * eighth * static_cast<float>(i + 1);
        if (std::abs(next - start) >= std::abs(sweep)) break;
        angles.push_back(next);
    }
    angles.push_back(start + sweep);
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        DrawConvexClipped(context, texture,
                          {centre, vertexAt(SquareEdgeAt(angles[i])), vertexAt(SquareEdgeAt(angles[i + 1]))}, clip);
}

} // namespace Engine::UI
