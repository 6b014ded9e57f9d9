#include "engine/ui/Image.h"

#include "engine/render/RenderContext.h"

namespace Engine::UI {

float Image::Width() { return rectTransform().Size().x; }

void Image::SetWidth(float width) { rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width); }

float Image::Height() { return rectTransform().Size().y; }

void Image::SetHeight(float height) { rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height); }

void Image::Draw(RenderContext& context, const UIFrame& frame) {
    const Color color = GetColor();
    if (!(color.a > 0)) return;
    const auto corners = frame.ScreenCorners();
    if (!m_Sprite) {
        context.DrawQuad(nullptr, corners, {0, 0, 1, 1}, color);
        return;
    }
    const Sprite& s = *m_Sprite;
    context.DrawQuad(s.GetTexture().get(), corners, {s.U0(), s.V0(), s.U1() - s.U0(), s.V1() - s.V0()}, color);
}

} // namespace Engine::UI
