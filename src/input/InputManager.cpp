#include "input/InputManager.h"

#include <algorithm>

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"

namespace Corvane::Inputs {

namespace {
template <typename Interface> Engine::Component* OwnerOf(Interface* found) {
    return dynamic_cast<Engine::Component*>(found);
}
} // namespace

bool InputManager::Target::Alive() const {
    if (!component) return false;
    // Compare addresses first: the memory of a destroyed component may already hold another one.
    const auto& live = Engine::World::Current().Components();
    if (std::find(live.begin(), live.end(), component) == live.end()) return false;
    return component->InstanceId() == instanceId && !component->IsDestroyed();
}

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

    if (touch.phase == Engine::TouchPhase::Began) m_InputType = ClassifyTouch(touch.position);
    if (m_InputType == InputType::DraggingElement) SendDragEvents(touch.phase, position);
    // A cancelled touch keeps its type; the next touch that begins is classified anew.
    if (touch.phase == Engine::TouchPhase::Ended) {
        if (m_InputType == InputType::TappedElement) SendTap(position);
        m_InputType = InputType::None;
    }
}

InputType InputManager::ClassifyTouch(Engine::Vector2 screenPosition) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return InputType::None;
    const Engine::Ray ray = Engine::ScreenPointToRay(*camera, screenPosition);
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::GetRayIntersection(ray, Mooncap::Helper::Constants::COLLISION_LAYER);
    // Nothing hit: the last touch's targets stay, unused.
    if (!hit) return InputType::None;

    const Engine::GameObject& object = hit.collider->gameObject();
    m_Draggable = object.GetComponent<IDraggable>();
    m_Touchable = object.GetComponent<ITapable>();
    Engine::Component* draggableOwner = OwnerOf(m_Draggable);
    Engine::Component* touchableOwner = OwnerOf(m_Touchable);
    m_DraggableTarget = {draggableOwner, draggableOwner ? draggableOwner->InstanceId() : 0};
    m_TouchableTarget = {touchableOwner, touchableOwner ? touchableOwner->InstanceId() : 0};

    // A draggable object decides alone, even when it is tappable too.
    if (m_Draggable) return m_Draggable->IsDraggable() ? InputType::DraggingElement : InputType::None;
    if (m_Touchable) return m_Touchable->IsTapable() ? InputType::TappedElement : InputType::None;
    return InputType::None;
}

IDraggable* InputManager::LiveDraggable() const { return m_DraggableTarget.Alive() ? m_Draggable : nullptr; }

ITapable* InputManager::LiveTouchable() const { return m_TouchableTarget.Alive() ? m_Touchable : nullptr; }

void InputManager::SendDragEvents(Engine::TouchPhase phase, Engine::Vector3 position) {
    IDraggable* draggable = LiveDraggable();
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
    case Engine::TouchPhase::Stationary:
        break;
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled:
        draggable->SetState(DraggingState::None);
        draggable->DragEnded(position);
        break;
    }
}

void InputManager::SendTap(Engine::Vector3 position) {
    ITapable* touchable = LiveTouchable();
    if (touchable && touchable->IsTapable()) touchable->OnTap(position);
}

} // namespace Corvane::Inputs
