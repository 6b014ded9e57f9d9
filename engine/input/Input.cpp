#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

Input::State& Input::Get() {
    static State state;
    return state;
}

int Input::TouchCount() {
    const State& s = Get();
    const int n = static_cast<int>(s.touches.size());
    return s.multiTouch ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
    const State& s = Get();
    if (index < 0 || index >= TouchCount()) return {};
    return s.touches[static_cast<size_t>(index)];
}

bool Input::MultiTouchEnabled() { return Get().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { Get().multiTouch = enabled; }
Vector2 Input::MousePosition() { return Get().mouse; }

bool Input::MouseButtonHeld() {
    for (const Touch& t : Get().touches)
        if (t.fingerId == 0 && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}

bool Input::BackKeyDown() { return Get().backDown; }

void Input::PointerDown(int fingerId, Vector2 position) { Get().queued.push_back({Event::Down, fingerId, position}); }
void Input::PointerMove(int fingerId, Vector2 position) { Get().queued.push_back({Event::Move, fingerId, position}); }
void Input::PointerUp(int fingerId, Vector2 position) { Get().queued.push_back({Event::Up, fingerId, position}); }
void Input::PointerCancel(int fingerId) { Get().queued.push_back({Event::Cancel, fingerId, {}}); }
void Input::MouseMove(Vector2 position) { Get().mouse = position; }
void Input::BackKey() { Get().backQueued = true; }

void Input::BeginFrame() {
    State& s = Get();
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event> later;
    for (const Event& e : s.queued) {
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
        // A finger that went down this frame keeps Began for the whole frame; its lift waits for the next one.
        const bool beganNow = it != s.touches.end() && it->phase == TouchPhase::Began;
        switch (e.kind) {
        case Event::Down:
            if (it == s.touches.end()) s.touches.push_back({e.finger, e.position, {}, TouchPhase::Began});
            break;
        case Event::Move:
            if (it == s.touches.end()) break;
            it->deltaPosition = it->deltaPosition + (e.position - it->position);
            it->position = e.position;
            if (!beganNow) it->phase = TouchPhase::Moved;
            break;
        case Event::Up:
        case Event::Cancel:
            if (it == s.touches.end()) break;
            if (beganNow) {
                later.push_back(e);
                break;
            }
            if (e.kind == Event::Up) {
                it->deltaPosition = it->deltaPosition + (e.position - it->position);
                it->position = e.position;
            }
            it->phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
        }
        if (e.finger == 0 && e.kind != Event::Cancel) s.mouse = e.position;
    }
    s.queued = std::move(later);
    s.backDown = s.backQueued;
    s.backQueued = false;
}

void Input::Reset() {
    const bool multi = Get().multiTouch;
    Get() = State{};
    Get().multiTouch = multi;
}

} // namespace Engine
