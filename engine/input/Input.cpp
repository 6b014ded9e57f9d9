/*
 * Keeps one shared pointer state and turns raw events into per-frame touches. The feeding
 * functions only append to a queue, so nothing they report shows until BeginFrame runs. BeginFrame
 * drops finished touches, sets the others to Stationary and replays the queue through Apply, which
 * either uses up an event or asks for it to be kept for the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

namespace {
bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
} // namespace

Input::State& Input::Get() {
    static State state;
    return state;
}

int Input::TouchCount() {
    const State& s = Get();
    const int n = static_cast<int>(s.touches.size());
    return s.multiTouch ? n : std::min(n, 1);
}

// The bound is TouchCount, not the stored size, so touches hidden by the multi-touch setting
// cannot be reached. A bad index gives a default Touch, whose phase is Began, so callers must
// check the count first.
Touch Input::GetTouch(int index) {
    const State& s = Get();
    if (index < 0 || index >= TouchCount()) return {};
    return s.touches[static_cast<size_t>(index)];
}

bool Input::MultiTouchEnabled() { return Get().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { Get().multiTouch = enabled; }
Vector2 Input::MousePosition() { return Get().mouse; }

// Searches all stored touches, so finger 0 counts even when another finger went down before it.
bool Input::MouseButtonHeld() {
    for (const Touch& t : Get().touches)
        if (t.fingerId == 0 && !IsOver(t.phase)) return true;
    return false;
}

bool Input::BackKeyDown() { return Get().backDown; }

void Input::PointerDown(int fingerId, Vector2 position) { Get().queued.push_back({Event::Down, fingerId, position}); }
void Input::PointerMove(int fingerId, Vector2 position) { Get().queued.push_back({Event::Move, fingerId, position}); }
void Input::PointerUp(int fingerId, Vector2 position) { Get().queued.push_back({Event::Up, fingerId, position}); }
void Input::PointerCancel(int fingerId) { Get().queued.push_back({Event::Cancel, fingerId, {}}); }
void Input::MouseMove(Vector2 position) { Get().queued.push_back({Event::Hover, -1, position}); }
void Input::BackKey() { Get().backQueued = true; }

bool Input::Apply(State& s, const Event& e) {
    if (e.kind == Event::Hover) {
        s.mouse = e.position;
        return true;
    }
    // The lift or cancel is swallowed too, but it ends the ignoring, so the finger's next press
    // counts again.
    if (s.ignoredFingers.count(e.finger)) {
        if (e.kind == Event::Up || e.kind == Event::Cancel) s.ignoredFingers.erase(e.finger);
        return true;
    }
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
    switch (e.kind) {
    case Event::Down:
        if (it != s.touches.end()) return !IsOver(it->phase); // pressed again in the frame it ended: next frame
        if (!s.multiTouch && !s.touches.empty()) {
            const bool otherOnScreen =
                std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) { return !IsOver(t.phase); });
            if (!otherOnScreen) return false; // the other finger lifted this frame: this one begins in the next
            s.ignoredFingers.insert(e.finger);
            return true;
        }
        s.touches.push_back({e.finger, e.position, {}, TouchPhase::Began});
        return true;
    case Event::Move:
        // Moves of a finger that is not down are used up without effect.
        if (it == s.touches.end() || IsOver(it->phase)) return true;
        if (e.position == it->position) return true;
        // Several moves in one frame add up: x going 10, 13, 18 gives a delta of 8.
        it->deltaPosition = it->deltaPosition + (e.position - it->position);
        it->position = e.position;
        if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        return true;
    case Event::Up:
    case Event::Cancel:
        if (it == s.touches.end() || IsOver(it->phase)) return true;
        // A finger that went down this frame keeps Began for the whole frame.
        if (it->phase == TouchPhase::Began) return false;
        // A lift carries a position and so may add a last movement; a cancel has none, and the
        // touch stays where it was.
        if (e.kind == Event::Up) {
            it->deltaPosition = it->deltaPosition + (e.position - it->position);
            it->position = e.position;
            it->phase = TouchPhase::Ended;
        } else {
            it->phase = TouchPhase::Canceled;
        }
        return true;
    case Event::Hover: break;
    }
    return true;
}

void Input::BeginFrame() {
    State& s = Get();
    // Has to come before the reset below, which would turn ended touches back into Stationary
    // ones.
    std::erase_if(s.touches, [](const Touch& t) { return IsOver(t.phase); });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event>& later = s.spare;
    later.clear();
    std::set<int> waiting; // fingers whose events wait for the next frame, so they keep their order
    for (const Event& e : s.queued) {
        // Down, Up, Down of one finger queued together take three frames: Began, then Ended, then
        // Began again.
        if (e.kind != Event::Hover && waiting.count(e.finger)) {
            later.push_back(e);
            continue;
        }
        if (!Apply(s, e)) {
            later.push_back(e);
            waiting.insert(e.finger);
        }
    }
    // Kept events become the new queue; the old buffer is cleared at the next BeginFrame.
    std::swap(s.queued, later);
    if (!s.touches.empty()) s.mouse = s.touches.front().position;
    // Several back presses between two frames count as one.
    s.backDown = s.backQueued;
    s.backQueued = false;
}

void Input::Reset() { Get() = State{}; }

} // namespace Engine
