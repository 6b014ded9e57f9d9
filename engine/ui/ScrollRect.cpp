/*
 * Moves a content rectangle behind a viewport and keeps scroll bars and listeners in step with it.
 * Drags, bar changes and positions set by code all go through MoveContent, which limits the move,
 * and then Publish, which updates the bars and notifies listeners of a new position. LateUpdate
 * runs the same pair with a zero move. The position is worked out from the two rectangles whenever
 * it is needed; m_Published only remembers what was last announced.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine::UI {

namespace {
// A content 300 wide starting at -50 behind a view of 100 starting at 0 hides 200, so the result
// is 50 / 200 = 0.25.
float Normalized(float contentMin, float contentSize, float viewMin, float viewSize) {
    const float hidden = contentSize - viewSize;
    // Written as a negation so that a NaN size also reads 0.
    if (!(hidden > 0)) return 0;
    return std::clamp((viewMin - contentMin) / hidden, 0.0f, 1.0f);
}
} // namespace

void ScrollRect::Awake() {
    // Viewport() falls back to this rectangle when no other is set.
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void ScrollRect::OnEnable() { EventSystem::Install(); }

void ScrollRect::SetContent(RectTransform* content) {
    m_Content.Set(content);
    // Even a zero move applies the limits, so a new content is pulled over the viewport at once.
    MoveContent({0, 0});
    Publish();
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = m_Viewport.Get()) return viewport;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) { m_Viewport.Set(viewport); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    m_HorizontalBar.Set(bar);
    // The bar may outlive this component, so the listener asks the weak reference before it uses
    // the plain pointer.
    if (bar)
        bar->OnValueChanged().AddListener([this, ref = WeakRef<ScrollRect>(this)](float v) {
            if (ref.Get()) FromScrollbar(true, v);
        });
    // No real position is -1, so the Publish below counts as a change and the listeners run even
    // though nothing moved.
    m_Published = {-1, -1};
    Publish();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    m_VerticalBar.Set(bar);
    if (bar)
        bar->OnValueChanged().AddListener([this, ref = WeakRef<ScrollRect>(this)](float v) {
            if (ref.Get()) FromScrollbar(false, v);
        });
    m_Published = {-1, -1};
    Publish();
}

bool ScrollRect::GetBounds(Bounds& bounds) const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return false;
    bounds.viewport = viewport->LocalRect();
    // The content laid out in the viewport's own space (the viewport's pivot at the origin).
    const UIFrame inViewport = content->FrameIn(UIFrame{Affine{}, bounds.viewport, 1});
    bounds.content = inViewport.ScreenRect();
    return true;
}

Vector2 ScrollRect::NormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {0, 0};
    return {Normalized(b.content.x, b.content.width, b.viewport.x, b.viewport.width),
            Normalized(b.content.y, b.content.height, b.viewport.y, b.viewport.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Bounds b;
    // NaN has to be refused here because clamp would let it through.
    if (!GetBounds(b) || std::isnan(position.x) || std::isnan(position.y)) return;
    position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    Vector2 offset;
    const float hiddenX = b.content.width - b.viewport.width, hiddenY = b.content.height - b.viewport.height;
    // Normalized solved for the content's edge: with 200 hidden, a view starting at 0 and x =
    // 0.25, the edge belongs at -50, and the offset is the way there from where it is now.
    if (hiddenX > 0) offset.x = (b.viewport.x - position.x * hiddenX) - b.content.x;
    if (hiddenY > 0) offset.y = (b.viewport.y - position.y * hiddenY) - b.content.y;
    MoveContent(offset);
    Publish();
}

void ScrollRect::MoveContent(Vector2 offset) {
    RectTransform* content = m_Content.Get();
    Bounds b;
    if (!content || !GetBounds(b)) return;
    auto limit = [](float contentMin, float contentSize, float viewMin, float viewSize, float move) {
        const float hidden = contentSize - viewSize;
        if (!(hidden > 0)) return 0.0f;
        // The content's lower edge stays between viewMin - hidden and viewMin.
        const float target = std::clamp(contentMin + move, viewMin - hidden, viewMin);
        // The part of the move that is allowed: a content 300 wide at -150 behind a view from 0 to
        // 100, asked to move by -80, stops at -200 and so moves by -50.
        return target - contentMin;
    };
    const Vector2 move{limit(b.content.x, b.content.width, b.viewport.x, b.viewport.width, offset.x),
                       limit(b.content.y, b.content.height, b.viewport.y, b.viewport.height, offset.y)};
    // LateUpdate usually asks for nothing, and then the content's transform is left untouched.
    if (move == Vector2{}) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const RectTransform* viewport = Viewport();
    if (!viewport) return;
    // Screen pixels to the viewport's units.
    const Vector3 local = viewport->Frame().toScreen.Inverse().Vector({event.delta.x, event.delta.y, 0});
    // The axis switches hold back dragging only; bars and SetNormalizedPosition still move a
    // switched-off axis.
    MoveContent({m_Horizontal ? local.x : 0, m_Vertical ? local.y : 0});
    Publish();
}

void ScrollRect::LateUpdate() {
    MoveContent({0, 0}); // a content that shrank or moved comes back inside its limits
    Publish();
}

void ScrollRect::Publish() {
    // Listeners called below may move the content and come back here. Their move stands and is
    // announced by the next Publish.
    if (m_Publishing) return;
    Bounds b;
    if (!GetBounds(b)) return;
    m_Publishing = true;
    const Vector2 position = NormalizedPosition();
    if (Scrollbar* bar = m_HorizontalBar.Get()) {
        // The handle shows the visible share: a view of 100 over a content of 400 gives 0.25, and
        // a content without width gives a full bar.
        bar->SetSize(b.content.width > 0 ? std::min(1.0f, b.viewport.width / b.content.width) : 1);
        bar->SetValue(position.x);
    }
    if (Scrollbar* bar = m_VerticalBar.Get()) {
        bar->SetSize(b.content.height > 0 ? std::min(1.0f, b.viewport.height / b.content.height) : 1);
        bar->SetValue(position.y);
    }
    const bool changed = position != m_Published;
    m_Published = position;
    if (changed) m_OnValueChanged.Invoke(position);
    m_Publishing = false;
}

void ScrollRect::FromScrollbar(bool horizontal, float value) {
    // Publish sets the bars with SetValue, whose notification lands here. Without this exit that
    // echo would be turned into another move of the content.
    if (m_Publishing) return;
    // Read afresh so that the other axis keeps its present place.
    Vector2 position = NormalizedPosition();
    (horizontal ? position.x : position.y) = value;
    SetNormalizedPosition(position);
}

} // namespace Engine::UI
