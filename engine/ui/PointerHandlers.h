#pragma once
#include "engine/core/Math.h"

namespace Engine::UI {

// What the UI pointer system tells an element about the first touch (or the mouse). Screen pixels, origin at
// the bottom left.
struct PointerEvent {
    Vector2 position;      // where the pointer is now
    Vector2 delta;         // moved since the last event of this touch
    Vector2 pressPosition; // where the touch went down
};

// Implemented by components that react to presses. The pointer system looks for the first one on the
// top-most raycast-target graphic under a new touch or on the objects above it.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    // Whenever the pressed touch moves, with whether it is over the pressed element now (for the pressed look).
    virtual void OnPointerMove(const PointerEvent&, bool /*inside*/) {}
    virtual void OnPointerUp(const PointerEvent& event) = 0;
    // After OnPointerUp, when the touch ended over the element it went down on and no drag took it over.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Implemented by components that follow a drag (a scrolling panel, a scroll bar). A drag starts once the touch
// has moved DRAG_THRESHOLD pixels; it goes to the first handler on the pressed graphic or above it. When that
// is not the element that took the press, the press is released without a click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace Engine::UI
