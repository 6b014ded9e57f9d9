#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/input/Input.h"
#include "input/IDraggable.h"
#include "input/ITapable.h"
#include "input/InputType.h"

namespace Corvane::Inputs {

// The scene's drag-and-tap input, one per scene. Each frame it publishes the pointer's world position; when
// the first finger goes down it finds the touchable object under it (a 2D collider on the layers of
// Constants::COLLISION_LAYER with an IDraggable or ITapable on the same object) and decides once whether the
// touch is a drag or a tap; then it sends that object the drag calls every frame, or the tap at release. A
// touch that begins on a UI element (a button over the scene) belongs to the UI and reaches no object.
// Creating it switches multi-touch reporting off, so a second finger is never seen.
class InputManager : public Engine::Component {
public:
    static constexpr float CAMERA_DISTANCE = 10.0f; // world units in front of the camera for the pointer

    InputManager();

    // The pointer's world position of the last frame in which an InputManager ran (shared by all scenes).
    static Engine::Vector3 MousePositionAtWorldPoint() { return m_MouseWorldPosition; }

    // Renews the pointer's world position from the engine's pointer and the main camera (kept when there
    // is no camera). Called at the start of every update.
    void SetMouseWorldPosition();

    // Switches the component, and so all touch handling and the pointer position, on or off.
    void Enable(bool enable) { SetEnabled(enable); }

    // What the current touch is (None between touches).
    InputType CurrentInputType() const { return m_InputType; }

protected:
    void Update() override;

private:
    InputType ClassifyTouch(Engine::Vector2 screenPosition);
    void SendDragEvents(Engine::TouchPhase phase, Engine::Vector3 position);
    void SendTap(Engine::Vector3 position);

    // The objects found under the touch; they may be destroyed while it lasts.
    Engine::WeakRef<ITapable> m_Touchable;
    Engine::WeakRef<IDraggable> m_Draggable;
    InputType m_InputType = InputType::None;
    static inline Engine::Vector3 m_MouseWorldPosition;
};

} // namespace Corvane::Inputs
