#pragma once
#include "character/DressupItemData.h"
#include "core/events/DressupEvents.h"
#include "core/events/EventListener.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "input/IDraggable.h"

namespace Engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
} // namespace Engine
namespace Mooncap::Character {
class CharacterBehavior;
}

namespace Mooncap::Elements {

// A costume item on its hanger. Pressed, it rises 1.05 units above the finger and follows it (screen pixels
// scaled by MultiResolution::ScaleFactor); released over the character it is worn and vanishes from the
// hanger, released anywhere else it flies back with an out-back ease. It also flies back from the
// character's body when the character takes its part off. Its collider lies on "InteractableElements".
class DressupElement : public Engine::Component,
                       public Corvane::Inputs::IDraggable,
                       public IDressupItem,
                       public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::EnableInteraction> {
public:
    static constexpr float RESET_DURATION = 0.3f; // seconds of the flight back to the hanger

    explicit DressupElement(DressupItemData data = {}, bool isEnabled = true)
        : m_DressupItemData(data), m_IsEnabled(isEnabled) {}

    // IDraggable (positions are screen pixels (x, y, 0)).
    Corvane::Inputs::DraggingState State() const override { return m_State; }
    void SetState(Corvane::Inputs::DraggingState state) override { m_State = state; }
    bool IsDraggable() const override { return m_IsDraggable; }
    void SetIsDraggable(bool draggable) override { m_IsDraggable = draggable; }
    void DragStarted(Engine::Vector3 mousePos) override;
    void Dragging(Engine::Vector3 mousePos) override;
    void DragEnded(Engine::Vector3 mousePos) override;
    void ResetAtInitialPlace() override;
    // Tells whoever listens (the tutorial) which item answered "not yet".
    void TouchedWhileLocked(Engine::Vector3 mousePos) override;

    bool Enabled() const { return m_IsEnabled; }
    DressupItemData GetDressupItemData() const override { return m_DressupItemData; }
    Engine::Vector3 GetInitialPosition() const { return m_InitialGlobalPosition; }
    // The hanger place in its parent's space.
    Engine::Vector3 GetInitialLocalPosition() const { return m_InitialPosition; }
    void GoToCharacterPlace(Engine::Vector3 charPosition);
    void WearByCharacter() override;
    void SetActive(bool active);
    // True while the flight back to the hanger runs.
    bool IsFlyingBack() const { return m_ResetTween.IsActive(); }
    Engine::SpriteRenderer* Picture() const { return m_Sprite; }
    // The hook and the rail the item hangs on (scene objects of their own that stay put while the item
    // moves; a rail carries several items), or null.
    void SetHanger(Engine::GameObject* hook, Engine::GameObject* rail) {
        m_Hook = hook;
        m_Rail = rail;
    }
    Engine::GameObject* Hook() const { return m_Hook; }
    Engine::GameObject* Rail() const { return m_Rail; }

    void OnEvent(Corvane::Dressup::Events::EnableInteraction record) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCharacterEnter(Engine::Collider2D* collision);
    Engine::Routine PickElement(Engine::Vector3 offset);

    DressupItemData m_DressupItemData;
    bool m_IsEnabled = true;
    Engine::Vector3 m_InitialPosition;
    Engine::Vector3 m_InitialGlobalPosition;
    Engine::Vector3 m_LastTouchPosition;
    Engine::Collider2D* m_Collider2D = nullptr;
    Character::CharacterBehavior* m_CharacterBehavior = nullptr;
    Engine::SpriteRenderer* m_Sprite = nullptr;
    Engine::GameObject* m_Hook = nullptr;
    Engine::GameObject* m_Rail = nullptr;
    Corvane::Inputs::DraggingState m_State = Corvane::Inputs::DraggingState::None;
    bool m_IsDraggable = false;
    Engine::RoutineHandle m_PickRoutine;
    Engine::Anim::TweenHandle m_ResetTween;
};

} // namespace Mooncap::Elements
