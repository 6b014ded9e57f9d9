#pragma once
#include <set>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels, origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Pointer state for the current frame. The platform (or a script) feeds raw events between frames; BeginFrame
// turns them into phases: a finger that went down is Began for one frame, then Moved (it changed position
// this frame) or Stationary, then Ended or Canceled for one frame. An event that cannot take effect in this
// frame without hiding a phase (a lift in the frame the finger went down, a new press in the frame the last
// one ended) waits for the next frame, together with every later event of that finger.
//
// The mouse's left button is finger 0, so on a desktop the mouse is the first touch.
//
// Multi-touch reporting (off by default): when off, a finger that goes down while another one is on the
// screen is ignored for its whole life, so only one touch is ever reported and a second finger can neither
// tap nor drag. When on, every finger is reported, in the order they went down.
class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index); // index 0 is the first finger still on the screen
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The pointer: the first reported touch while there is one, else the last mouse position (hovering
    // included). Screen pixels, origin at the bottom left.
    static Vector2 MousePosition();
    static bool MouseButtonHeld();
    // The back key (Escape, Android back) went down this frame.
    static bool BackKeyDown();

    // Raw events, from the platform or a test script; applied at the next BeginFrame, in order.
    static void PointerDown(int fingerId, Vector2 position);
    static void PointerMove(int fingerId, Vector2 position);
    static void PointerUp(int fingerId, Vector2 position);
    static void PointerCancel(int fingerId);
    // The mouse moved with no button held (hovering).
    static void MouseMove(Vector2 position);
    static void BackKey();

    // Frame step 1.
    static void BeginFrame();
    // Back to the start state: no fingers, nothing queued, multi-touch off.
    static void Reset();

private:
    struct Event {
        enum Kind { Down, Move, Up, Cancel, Hover } kind;
        int finger;
        Vector2 position;
    };
    struct State {
        std::vector<Touch> touches;
        std::vector<Event> queued;
        std::vector<Event> spare;     // the next frame's queue, kept with its memory so queuing allocates nothing
        std::set<int> ignoredFingers; // went down beside another finger while multi-touch was off
        Vector2 mouse;
        bool backQueued = false;
        bool backDown = false;
        bool multiTouch = false;
    };
    static State& Get();
    // False when the event has to wait for the next frame.
    static bool Apply(State& s, const Event& e);
};

} // namespace Engine
