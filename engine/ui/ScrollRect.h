#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::UI {

class RectTransform;
class Scrollbar;

// A scrolling panel: a content rectangle (a direct child of the viewport) larger than the viewport, dragged
// with the finger along the allowed axes and kept so that it always covers the viewport (no overscroll, no
// inertia). The normalized position is 0..1 per axis: x 0 shows the content's left edge, 1 its right edge;
// y 0 its bottom, 1 its top. A content no larger than the viewport along an axis does not move on it and
// reads 0. Linked scroll bars follow the content (their value-changed listeners hear it) and move it when
// they are dragged. Put a RectMask on the viewport to clip the content.
class ScrollRect : public Component, public IDragHandler {
public:
    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content);
    // The visible window; the ScrollRect's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);

    Vector2 NormalizedPosition() const;
    // Components clamped to 0..1; the listeners run when the position changes.
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    Listeners<Vector2>& OnValueChanged() { return m_OnValueChanged; }

    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

protected:
    void Awake() override;
    void OnEnable() override;
    // Follows changes of the content made elsewhere (a resized or moved content, a tween).
    void LateUpdate() override;

private:
    struct Bounds {
        Rect content;  // the content's rectangle in the viewport's space
        Rect viewport; // the viewport's own rectangle
    };
    bool GetBounds(Bounds& bounds) const;
    // Moves the content by an offset in the viewport's space, kept inside its limits.
    void MoveContent(Vector2 offset);
    // Tells the scroll bars and the listeners when the position changed since the last time.
    void Publish();
    void FromScrollbar(bool horizontal, float value);

    WeakRef<RectTransform> m_Content;
    WeakRef<RectTransform> m_Viewport;
    WeakRef<Scrollbar> m_HorizontalBar;
    WeakRef<Scrollbar> m_VerticalBar;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    bool m_Publishing = false;
    Vector2 m_Published{-1, -1};
    Listeners<Vector2> m_OnValueChanged;
};

} // namespace Engine::UI
