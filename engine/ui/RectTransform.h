#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/PlacedInParent.h"
#include "engine/core/Transform.h"

namespace Engine::UI {

// Where a UI element is on the screen: its rectangle in its own space (canvas units, i.e. reference pixels,
// with the pivot at the origin) and the map from that space to screen pixels (origin bottom left).
struct UIFrame {
    Affine toScreen;
    Rect rect;
    // Screen pixels per canvas unit of the canvas the element is on (without the elements' own scales).
    float canvasScale = 1;

    std::array<Vector2, 4> ScreenCorners() const; // bottom left, bottom right, top right, top left
    Rect ScreenRect() const;                      // axis-aligned box around the corners
    bool Contains(Vector2 screenPoint) const;
};

// Placement of a UI object inside its parent's rectangle, added next to its Transform. Units are canvas
// units (reference pixels). Anchors are fractions (0..1) of the parent rectangle; when anchorMin equals
// anchorMax the size is sizeDelta, otherwise the element stretches between the anchors and sizeDelta is
// added to the stretched size. The pivot (fraction of the element's own rectangle) sits at the anchor point
// (the pivot's point between the anchors) moved by anchoredPosition. The Transform's local scale and z
// rotation apply about the pivot; its local position is not used.
class RectTransform final : public Component, public PlacedInParent {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 v) { m_AnchorMin = v; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 v) { m_AnchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) { m_AnchorMin = min, m_AnchorMax = max; }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 v) { m_Pivot = v; }
    Vector2 AnchoredPosition() const override { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 v) override { m_AnchoredPosition = v; }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 v) { m_SizeDelta = v; }

    // Fills the parent: anchors (0, 0)-(1, 1), no offset, no size delta.
    void SetStretchFull();
    // Sets sizeDelta so that the element's size along the axis becomes size with the present anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The element's rectangle in canvas units, relative to its pivot.
    Rect LocalRect() const { return Frame().rect; }
    Vector2 Size() const;

    // Laid out from the root canvas down, on Platform::Current().ScreenSize().
    UIFrame Frame() const;
    // Laid out inside a parent frame already known (a canvas drawing its tree).
    UIFrame FrameIn(const UIFrame& parent) const;
    Rect ScreenRect() const { return Frame().ScreenRect(); }
    std::array<Vector2, 4> ScreenCorners() const { return Frame().ScreenCorners(); }
    bool Contains(Vector2 screenPoint) const { return Frame().Contains(screenPoint); }

    // Where the pivot stands in the parent's rectangle space (origin at the parent's pivot; a root canvas's
    // origin is its bottom left corner), in canvas units:
    // what a move of a UI element in local space changes. Setting it moves the anchored position by the
    // difference, so the anchors stay.
    Vector2 PositionInParent() const override;
    void SetPositionInParent(Vector2 position) override;

    // The nearest RectTransform above this one, skipping objects without one; nullptr at the top.
    RectTransform* ParentRect() const;

private:
    UIFrame FrameOn(Vector2 screenSize) const;
    // The parent's rectangle (relative to its pivot) that this element is laid out in.
    Rect ParentLocalRect() const;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100, 100};
};

} // namespace Engine::UI
