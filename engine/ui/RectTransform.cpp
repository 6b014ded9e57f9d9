/*
 * Turns anchors, pivot, size delta and anchored position into rectangles, and those into places on
 * the screen. FrameOn climbs to the root canvas, or to the bare screen when there is none, and on
 * the way back FrameIn lays each element out inside its parent's frame. The resulting UIFrame
 * pairs a rectangle in the element's own space with the matrix to the screen, which drawing and
 * hit tests then use. Frames are computed afresh on each call.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

std::array<Vector2, 4> UIFrame::ScreenCorners() const {
    auto at = [this](float x, float y) {
        const Vector3 p = toScreen.Point({x, y, 0});
        return Vector2{p.x, p.y};
    };
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    // Counter-clockwise from the bottom left in the element's own space; rotation or negative
    // scale can change that on the screen.
    return {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
}

Rect UIFrame::ScreenRect() const { return BoundsOf(ScreenCorners()); }

// Tests in the element's own space, so a rotated element is hit by its true shape, not by its
// ScreenRect box.
bool UIFrame::Contains(Vector2 screenPoint) const {
    const float det = toScreen.a * toScreen.d - toScreen.b * toScreen.c;
    if (det == 0) return false; // scaled to nothing
    const Vector3 local = toScreen.Inverse().Point({screenPoint.x, screenPoint.y, 0});
    return rect.Contains({local.x, local.y});
}

void RectTransform::SetStretchFull() {
    m_AnchorMin = {0, 0};
    m_AnchorMax = {1, 1};
    m_AnchoredPosition = {0, 0};
    m_SizeDelta = {0, 0};
}

// Solves FrameIn's size formula for the size delta: with a parent 800 wide and anchors 0 to 1, a
// width of 300 stores -500; with coinciding anchors it stores 300.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2{};
    if (axis == Axis::Horizontal)
        m_SizeDelta.x = size - parentSize.x * (m_AnchorMax.x - m_AnchorMin.x);
    else
        m_SizeDelta.y = size - parentSize.y * (m_AnchorMax.y - m_AnchorMin.y);
}

Vector2 RectTransform::Size() const {
    const Rect r = LocalRect();
    return {r.width, r.height};
}

RectTransform* RectTransform::ParentRect() const {
    for (Transform* up = transform().Parent(); up; up = up->Parent())
        if (auto* rect = up->gameObject().GetComponent<RectTransform>()) return rect;
    return nullptr;
}

Rect RectTransform::ParentLocalRect() const {
    if (const RectTransform* parent = ParentRect()) return parent->LocalRect();
    const Vector2 screen = Platform::Current().ScreenSize();
    return {0, 0, screen.x, screen.y};
}

Vector2 RectTransform::PositionInParent() const {
    const Rect p = ParentLocalRect();
    const Vector2 anchorMin{p.x + m_AnchorMin.x * p.width, p.y + m_AnchorMin.y * p.height};
    const Vector2 anchorMax{p.x + m_AnchorMax.x * p.width, p.y + m_AnchorMax.y * p.height};
    return {anchorMin.x + (anchorMax.x - anchorMin.x) * m_Pivot.x + m_AnchoredPosition.x,
            anchorMin.y + (anchorMax.y - anchorMin.y) * m_Pivot.y + m_AnchoredPosition.y};
}

// The anchored position is a plain offset in PositionInParent, so adding the difference lands
// exactly there, with anchors and pivot unchanged.
void RectTransform::SetPositionInParent(Vector2 position) {
    const Vector2 now = PositionInParent();
    m_AnchoredPosition = m_AnchoredPosition + (position - now);
}

UIFrame RectTransform::Frame() const { return FrameOn(Platform::Current().ScreenSize()); }

UIFrame RectTransform::FrameOn(Vector2 screenSize) const {
    // Only a root canvas ends the climb; a nested one is laid out like any other element.
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return canvas->RootFrame(screenSize);
    if (const RectTransform* parent = ParentRect()) return FrameIn(parent->FrameOn(screenSize));
    // Not under a canvas: laid out on the screen itself, one canvas unit per pixel.
    return FrameIn(UIFrame{Affine{}, Rect{0, 0, screenSize.x, screenSize.y}, 1});
}

UIFrame RectTransform::FrameIn(const UIFrame& parent) const {
    const Rect& p = parent.rect;
    const Vector2 anchorMin{p.x + m_AnchorMin.x * p.width, p.y + m_AnchorMin.y * p.height};
    const Vector2 anchorMax{p.x + m_AnchorMax.x * p.width, p.y + m_AnchorMax.y * p.height};
    const Vector2 size{anchorMax.x - anchorMin.x + m_SizeDelta.x, anchorMax.y - anchorMin.y + m_SizeDelta.y};
    // The pivot's point between the anchors, moved by the anchored position.
    const Vector2 pivotAt{anchorMin.x + (anchorMax.x - anchorMin.x) * m_Pivot.x + m_AnchoredPosition.x,
                          anchorMin.y + (anchorMax.y - anchorMin.y) * m_Pivot.y + m_AnchoredPosition.y};
    const Transform& t = transform();
    const Affine local = Affine::FromTRS({pivotAt.x, pivotAt.y, 0}, t.LocalRotation(), t.LocalScale());
    UIFrame frame;
    frame.toScreen = parent.toScreen * local;
    // The pivot is the local origin, so rotation and scale act about it: a 200 by 100 element with
    // pivot (0.5, 0.5) gets {-100, -50, 200, 100}.
    frame.rect = {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
    frame.canvasScale = parent.canvasScale;
    return frame;
}

} // namespace Engine::UI
