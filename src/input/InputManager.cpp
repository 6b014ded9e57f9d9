/*
 * Turns the first finger's touch into calls on one scene object. ClassifyTouch runs when the touch
 * begins and remembers the target and the kind of touch; later frames only route by that kind to
 * SendDragEvents or SendTap. The targets are weak references and are asked again before a drag or
 * tap call, since they may vanish or become locked while the finger is down.
 */
#include "input/InputManager.h"

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Corvane::Inputs {

InputManager::InputManager() { Engine::Input::SetMultiTouchEnabled(false); }

void InputManager::SetMouseWorldPosition() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    m_MouseWorldPosition = camera->ScreenToWorldPoint({pointer.x, pointer.y, CAMERA_DISTANCE});
}

void InputManager::Update() {
    SetMouseWorldPosition();
    if (Engine::Input::TouchCount() == 0) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const Engine::Vector3 position{touch.position.x, touch.position.y, 0};

    // Classified before sending, so the frame in which the touch begins already delivers
    // DragStarted.
    if (touch.phase == Engine::TouchPhase::Began) m_InputType = ClassifyTouch(touch.position);
    if (m_InputType == InputType::DraggingElement) SendDragEvents(touch.phase, position);
    // A cancelled touch keeps its type; the next touch that begins is classified anew.
    if (touch.phase == Engine::TouchPhase::Ended) {
        // Only a lifted finger taps; a cancelled touch does not. The release point is not tested
        // against the target, so a finger that slid off it still taps it.
        if (m_InputType == InputType::TappedElement) SendTap(position);
        m_InputType = InputType::None;
    }
}

InputType InputManager::ClassifyTouch(Engine::Vector2 screenPosition) {
    // A button over the scene takes the touch; nothing under it is picked up.
    if (Engine::UI::EventSystem::IsPointerOverUI(screenPosition)) return InputType::None;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return InputType::None;
    const Engine::Ray ray = Engine::ScreenPointToRay(*camera, screenPosition);
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::GetRayIntersection(ray, Mooncap::Helper::Constants::COLLISION_LAYER);
    // Nothing hit: the last touch's targets stay, unused.
    if (!hit) return InputType::None;

    const Engine::GameObject& object = hit.collider->gameObject();
    IDraggable* draggable = object.GetComponent<IDraggable>();
    ITapable* touchable = object.GetComponent<ITapable>();
    // Both are stored even when null, so a target from an earlier touch cannot linger once
    // something new is hit.
    m_Draggable.Set(draggable);
    m_Touchable.Set(touchable);

    // A draggable object decides alone, even when it is tappable too.
    if (draggable) {
        if (draggable->IsDraggable()) return InputType::DraggingElement;
        // Tells the locked object once per touch, since the None returned here keeps later frames
        // from reaching it.
        draggable->TouchedWhileLocked({screenPosition.x, screenPosition.y, 0});
        return InputType::None;
    }
    if (touchable) return touchable->IsTapable() ? InputType::TappedElement : InputType::None;
    return InputType::None;
}

void InputManager::SendDragEvents(Engine::TouchPhase phase, Engine::Vector3 position) {
    IDraggable* draggable = m_Draggable.Get();
    // Not draggable any more (or gone): the rest of this touch sends nothing, DragEnded included.
    if (!draggable || !draggable->IsDraggable()) return;
    switch (phase) {
    case Engine::TouchPhase::Began:
        draggable->SetState(DraggingState::DragStarted);
        draggable->DragStarted(position);
        break;
    case Engine::TouchPhase::Moved:
        draggable->SetState(DraggingState::Dragging);
        draggable->Dragging(position);
        break;
    // A resting finger sends nothing, and the state stays as the last call left it.
    case Engine::TouchPhase::Stationary: break;
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled:
        // Lifting and cancelling end a drag alike; the state is already None when DragEnded runs.
        draggable->SetState(DraggingState::None);
        draggable->DragEnded(position);
        break;
    }
}

void InputManager::SendTap(Engine::Vector3 position) {
    ITapable* touchable = m_Touchable.Get();
    if (touchable && touchable->IsTapable()) touchable->OnTap(position);
}

} // namespace Corvane::Inputs
