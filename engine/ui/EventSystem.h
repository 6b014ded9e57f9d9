#pragma once
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::UI {

class Graphic;

// The UI's side of the pointer: hit tests of screen points and, once installed, one frame system (in the
// AfterInput step) that follows the first touch (the mouse on a desktop) and sends press, drag, release and
// click to the UI element under it. Canvases and widgets install it when they are enabled.
class EventSystem {
public:
    static constexpr const char* SYSTEM_NAME = "UI.EventSystem";
    // Pixels a touch must move from where it went down before it becomes a drag.
    static constexpr float DRAG_THRESHOLD = 10;

    // The top-most graphic under the point that takes hits: a raycast target, enabled, not fully transparent,
    // on an active object of an enabled root canvas, inside its clip rectangle. Canvases of higher sort order (then later ones) are on
    // top; inside a canvas later-drawn graphics are. Screen pixels, origin at the bottom left.
    static Graphic* RaycastTop(Vector2 screenPoint);
    // "Is the pointer over any UI element": a hit test at the point; a top-most graphic that passes touches to
    // the world (Graphic::PassesTouchesToWorld) does not count.
    static bool IsPointerOverUI(Vector2 screenPoint);
    // The same at the engine's pointer position.
    static bool IsPointerOverUI();

    static void Install();
    // One step of the pointer system (what the installed system runs each frame).
    static void Process();
    // Forgets the touch being followed without telling anyone (tests, scene resets).
    static void Reset();
    // Whether a touch that went down on the UI is being followed (game input may ignore it meanwhile).
    static bool IsHandlingTouch();
};

} // namespace Engine::UI
