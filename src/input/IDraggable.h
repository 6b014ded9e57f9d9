#pragma once
#include "engine/core/Math.h"
#include "input/DraggingState.h"

namespace Corvane::Inputs {

// An object that follows the finger (a costume item). Implemented by a component on the same object as a
// 2D collider on a layer the input searches. Positions are the touch's screen pixels as (x, y, 0), origin at
// the bottom left, not world units.
class IDraggable {
public:
    virtual ~IDraggable() = default;

    virtual DraggingState State() const = 0;
    virtual void SetState(DraggingState state) = 0;
    virtual bool IsDraggable() const = 0;
    virtual void SetIsDraggable(bool draggable) = 0;
    virtual void DragStarted(Engine::Vector3 mousePos) = 0;
    virtual void Dragging(Engine::Vector3 mousePos) = 0;
    virtual void DragEnded(Engine::Vector3 mousePos) = 0;
    // A touch began on it while it is not draggable; by default nothing answers.
    virtual void TouchedWhileLocked(Engine::Vector3 /*mousePos*/) {}
    // Not called by the input code; the object returns to where it rests.
    virtual void ResetAtInitialPlace() = 0;
};

} // namespace Corvane::Inputs
