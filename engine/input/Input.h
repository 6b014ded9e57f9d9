#pragma once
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

// Pointer state for the current frame. The platform feeds raw events between frames; BeginFrame turns them
// into phases: a finger that went down is Began for one frame, then Moved or Stationary, then Ended for one
// frame. The mouse's left button is finger 0, so on a desktop the mouse is the first touch.
class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index); // index 0 is the first finger still on the screen
    // When off, only the first finger is reported.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static Vector2 MousePosition();
    static bool MouseButtonHeld();
    // The back key (Escape, Android back) went down this frame.
    static bool BackKeyDown();

    // Raw events, from the platform or a test script; applied at the next BeginFrame.
    static void PointerDown(int fingerId, Vector2 position);
    static void PointerMove(int fingerId, Vector2 position);
    static void PointerUp(int fingerId, Vector2 position);
    static void PointerCancel(int fingerId);
    static void MouseMove(Vector2 position);
    static void BackKey();

    // Frame step 1.
    static void BeginFrame();
    static void Reset();

private:
    struct Event {
        enum Kind { Down, Move, Up, Cancel } kind;
        int finger;
        Vector2 position;
    };
    struct State {
        std::vector<Touch> touches;
        std::vector<Event> queued;
        Vector2 mouse;
        bool backQueued = false;
        bool backDown = false;
        bool multiTouch = false;
    };
    static State& Get();
};

} // namespace Engine
