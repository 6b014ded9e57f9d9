/*
 * Turns the first touch into press, drag and click calls on UI components. Process runs once input
 * is in and drives a single shared PointerState: BeginTouch hit-tests and picks the handlers,
 * MoveTouch reports movement and decides when a drag starts, and Release ends the touch and clears
 * the state. The handlers chosen at touch down are kept until then, wherever the finger goes. They
 * are held by weak references, because a callback may destroy them, and are fetched again before
 * each use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

namespace {

struct PointerState {
    bool active = false;
    int fingerId = 0;
    Vector2 pressPosition;
    Vector2 lastPosition;
    WeakRef<Graphic> pressedGraphic;
    WeakRef<IPointerPressHandler> press;
    WeakRef<IDragHandler> drag;
    bool dragging = false;
};

PointerState& State() {
    static PointerState state;
    return state;
}

// The first enabled component of type T on the object or the nearest object above it that has one.
template <typename T> T* FindUpwards(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent())
        for (const auto& component : t->gameObject().Components())
            if (auto* found = dynamic_cast<T*>(component.get()); found && component->IsActiveAndEnabled()) return found;
    return nullptr;
}

bool IsUnder(const Graphic* graphic, const Component* owner) {
    if (!graphic || !owner) return false;
    for (const Transform* t = &graphic->transform(); t; t = t->Parent())
        if (&t->gameObject() == &owner->gameObject()) return true;
    return false;
}

// Hit-tests afresh, so a handler covered at this point by another graphic counts as not under the
// finger, even within its own bounds.
bool IsInside(Vector2 point, IPointerPressHandler* handler) {
    return IsUnder(EventSystem::RaycastTop(point), dynamic_cast<Component*>(handler));
}

void Release(PointerState& s, const PointerEvent& event, bool mayClick) {
    if (IDragHandler* drag = s.drag.Get(); drag && s.dragging) drag->OnEndDrag(event);
    if (IPointerPressHandler* press = s.press.Get()) {
        // Tested before OnPointerUp, since that call may move or hide the element and change the
        // answer.
        const bool inside = IsInside(event.position, press);
        press->OnPointerUp(event);
        // The handler may have been destroyed by its own release.
        if (mayClick && inside && (press = s.press.Get())) press->OnPointerClick(event);
    }
    s = PointerState{};
}

void BeginTouch(PointerState& s, const Touch& touch) {
    s = PointerState{};
    // Set even when nothing is hit, so the touch is still followed to its end; IsHandlingTouch
    // tells the two cases apart by the pressed graphic.
    s.active = true;
    s.fingerId = touch.fingerId;
    s.pressPosition = s.lastPosition = touch.position;
    Graphic* hit = EventSystem::RaycastTop(touch.position);
    if (!hit) return;
    s.pressedGraphic.Set(hit);
    // The two searches are independent and may end on different objects, such as a button and the
    // scrolling panel around it.
    s.press.Set(FindUpwards<IPointerPressHandler>(&hit->gameObject()));
    s.drag.Set(FindUpwards<IDragHandler>(&hit->gameObject()));
    if (IPointerPressHandler* press = s.press.Get()) press->OnPointerDown({touch.position, {}, touch.position});
}

void MoveTouch(PointerState& s, const Touch& touch) {
    const PointerEvent event{touch.position, touch.position - s.lastPosition, s.pressPosition};
    if (event.delta == Vector2{}) return;
    s.lastPosition = touch.position;
    // Measured from the press position, not the last one, so slow movement adds up: three steps of
    // 4 pixels in one direction count as 12.
    if (!s.dragging && s.drag.Get() && (touch.position - s.pressPosition).Length() >= EventSystem::DRAG_THRESHOLD) {
        // A drag taken by another element (a scrolling panel behind a button) releases the press, no click.
        IPointerPressHandler* press = s.press.Get();
        // Casting to void* yields the address of the whole object, so two interfaces of one
        // component compare equal. Such a component keeps its press while dragging and can still
        // be clicked.
        if (press && dynamic_cast<void*>(press) != dynamic_cast<void*>(s.drag.Get())) {
            press->OnPointerUp(event);
            // With the reference cleared, Release sends this handler no second OnPointerUp and no
            // click.
            s.press.Reset();
        }
        s.dragging = true;
        if (IDragHandler* drag = s.drag.Get()) drag->OnBeginDrag(event);
    }
    if (IDragHandler* drag = s.drag.Get(); drag && s.dragging) drag->OnDrag(event);
    if (IPointerPressHandler* press = s.press.Get()) press->OnPointerMove(event, IsInside(touch.position, press));
}

} // namespace

Graphic* EventSystem::RaycastTop(Vector2 point) {
    // Reused from call to call (main thread only; nothing below asks again), so a hit test allocates nothing.
    static std::vector<Canvas*> canvases;
    canvases.clear();
    for (Canvas* canvas : Canvas::All())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
    // Top-most first: the reverse of the drawing order (creation indices are unique, so the order is total).
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortOrder() != b->SortOrder()) return a->SortOrder() > b->SortOrder();
        return a->CreationIndex() > b->CreationIndex();
    });
    const Vector2 screen = Platform::Current().ScreenSize();
    for (const Canvas* canvas : canvases) {
        Graphic* top = nullptr;
        canvas->ForEachGraphic(screen, [&](Graphic& graphic, const UIFrame& frame) {
            // Graphics arrive in drawing order, so the last hit overwrites earlier ones and is the
            // one on top.
            if (graphic.HitTest(frame, point)) top = &graphic;
        });
        if (top) return top;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI(Vector2 point) {
    const Graphic* top = RaycastTop(point);
    // Only the topmost graphic is asked: one that passes touches on lets the point through even
    // with a blocking graphic beneath it.
    return top && !top->PassesTouchesToWorld();
}

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Input::MousePosition()); }

void EventSystem::Install() { FrameSystems::Add(FramePhase::AfterInput, SYSTEM_NAME, &EventSystem::Process); }

void EventSystem::Reset() { State() = PointerState{}; }

bool EventSystem::IsHandlingTouch() { return State().active && State().pressedGraphic.Get(); }

void EventSystem::Process() {
    PointerState& s = State();
    if (Input::TouchCount() == 0) {
        // The touch went away without an end phase (input reset): released, no click.
        if (s.active) Release(s, {s.lastPosition, {}, s.pressPosition}, false);
        return;
    }
    const Touch touch = Input::GetTouch(0);
    // Another finger has become the first touch. The old press ends at its last known position
    // without a click, and the new finger is ignored until it reports Began.
    if (s.active && touch.fingerId != s.fingerId) Release(s, {s.lastPosition, {}, s.pressPosition}, false);
    switch (touch.phase) {
    case TouchPhase::Began: BeginTouch(s, touch); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (s.active) MoveTouch(s, touch);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (!s.active) break;
        // The last movement is delivered before the release, so a drag can still begin here and
        // take the press from a button.
        MoveTouch(s, touch);
        Release(s, {touch.position, {}, s.pressPosition}, touch.phase == TouchPhase::Ended);
        break;
    }
}

} // namespace Engine::UI
