/*
 * Lets one costume item be picked up, carried and let go, either onto the character or back to its
 * hanger. DragStarted lifts the item to the finger, Dragging adds the finger's movement, and
 * Update keeps m_CharacterBehavior pointing at the rig the item touches, which DragEnded uses to
 * choose between handing the item over and sending it back. WearByCharacter and GoToCharacterPlace
 * hide and show the same object again. m_IsEnabled records whether the item is available or worn,
 * and the flight home reads it on landing.
 */
#include "dressup/DressupElement.h"

#include "character/CharacterBehavior.h"
#include "core/Constants.h"
#include "core/Extension.h"
#include "core/MultiResolution.h"
#include "core/events/EventRegister.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Mooncap::Elements {

using namespace Corvane::Dressup::Events;
using AudioClipNames::AudioClipName;
using Corvane::EventsManager::EventRegister;
using Corvane::Inputs::DraggingState;
using Helper::Constants;

namespace {
std::string ItemName(const DressupItemData& data) {
    return "Costume item " + std::string(ToString(data.MainCostumeType)) + " " +
           std::string(ToString(data.SubCostumePartType));
}
} // namespace

void DressupElement::Awake() {
    m_Collider2D = GetComponent<Engine::Collider2D>();
    m_Sprite = gameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
    // Taken in local space because the flight back and WearByCharacter restore it in local space;
    // Start notes the world position separately.
    m_InitialPosition = transform().LocalPosition();
    if (!m_IsEnabled) gameObject().SetActive(false);
}

void DressupElement::Start() { m_InitialGlobalPosition = transform().Position(); }

void DressupElement::OnEnable() { EventRegister::EventStartListening<EnableInteraction>(this); }
void DressupElement::OnDisable() { EventRegister::EventStopListening<EnableInteraction>(this); }

// Heard only between OnEnable and OnDisable, so a switch sent while the item is off does not reach
// it.
void DressupElement::OnEvent(EnableInteraction record) { m_IsDraggable = record.Enable; }

void DressupElement::DragStarted(Engine::Vector3 mousePos) {
    CostumeStateEvent::Trigger(CostumeState::StartDragging, m_DressupItemData.MainCostumeType,
                               m_DressupItemData.SubCostumePartType);
    m_LastTouchPosition = mousePos;
    m_State = DraggingState::DragStarted;
    // A press during the flight back takes the item where it is.
    m_ResetTween.Kill();
    // Without a main camera the item just rises by PICK_DISTANCE. With one, the offset leads from
    // the item to the finger plus that distance: item at (1, 2) and finger at (1.5, 1) give (0.5,
    // -1 + PICK_DISTANCE).
    Engine::Vector3 offset{0, Constants::PICK_DISTANCE, 0};
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        const Engine::Vector3 p = camera->ScreenToWorldPoint({mousePos.x, mousePos.y, 0});
        const Engine::Vector3 q = Helper::Extension::InverseTransformVectorUnscaled(transform(), p);
        const Engine::Vector3 local = transform().LocalPosition();
        offset = {q.x - local.x, q.y - local.y + Constants::PICK_DISTANCE, local.z};
    }
    Corvane::Sound::Play(AudioClipName::PickCostumeSFX);
    StopRoutine(m_PickRoutine);
    m_PickRoutine = StartRoutine(PickElement(offset));
    if (m_Sprite) m_Sprite->SetSortingLayerName(Constants::TOP_LAYER);
    EnableCharacterCollider::Trigger(true);
    EnableBodyPartsCollider::Trigger(false);
}

Engine::Routine DressupElement::PickElement(Engine::Vector3 offset) {
    float elapsed = 0;
    while (elapsed < Constants::PICK_TIME) {
        const float dt = Engine::Time::DeltaTime();
        const Engine::Vector3 p = transform().LocalPosition();
        const float share = dt / Constants::PICK_TIME;
        // Adds a share to the present position instead of setting an absolute one, so movement
        // from Dragging in the same frames is kept. With a PICK_TIME of 0.5 and frames of 0.125,
        // four passes add a quarter of the offset each; z is left alone.
        transform().SetLocalPosition({p.x + offset.x * share, p.y + offset.y * share, p.z});
        elapsed += dt;
        co_await Engine::EndOfFrame{};
    }
}

void DressupElement::Dragging(Engine::Vector3 mousePos) {
    if (m_State == DraggingState::None) return;
    const float scale = Corvane::Utilities::MultiResolution::ScaleFactor;
    const float ppu = static_cast<float>(Constants::PIXEL_PER_UNIT);
    const Engine::Vector3 p = transform().LocalPosition();
    // Turns screen pixels into local units: at 100 pixels per unit and a scale of 2, a move of 50
    // pixels shifts the item by 0.25.
    transform().SetLocalPosition({p.x + (mousePos.x - m_LastTouchPosition.x) / ppu / scale,
                                  p.y + (mousePos.y - m_LastTouchPosition.y) / ppu / scale, p.z});
    m_LastTouchPosition = mousePos;
}

void DressupElement::Update() {
    if (m_State == DraggingState::None || !m_Collider2D) return;
    const Engine::Bounds2D bounds = m_Collider2D->Bounds();
    Engine::Collider2D* found =
        Engine::Physics2D::OverlapBox(bounds.center, bounds.size, 0, {Constants::CHARACTER_LAYER});
    // The rig is looked up on entering and forgotten on leaving. If the collider found has no
    // CharacterBehavior, the pointer stays null and the lookup is tried again next frame.
    if (found && !m_CharacterBehavior) OnCharacterEnter(found);
    if (!found && m_CharacterBehavior) m_CharacterBehavior = nullptr;
}

void DressupElement::OnCharacterEnter(Engine::Collider2D* collision) {
    auto* rig = collision->gameObject().GetComponent<Character::CharacterBehavior>();
    if (rig && m_State != DraggingState::None) m_CharacterBehavior = rig;
}

void DressupElement::DragEnded(Engine::Vector3) {
    // An unfinished lift would go on adding its offset to an item that is already flying back or
    // worn.
    StopRoutine(m_PickRoutine);
    if (m_CharacterBehavior) {
        // No event is sent from this branch; WearCostume comes from WearByCharacter.
        m_CharacterBehavior->OnDressupItemEnter(*this);
    } else {
        CostumeStateEvent::Trigger(CostumeState::DropCostume, m_DressupItemData.MainCostumeType,
                                   m_DressupItemData.SubCostumePartType);
        Corvane::Sound::Play(AudioClipName::DropAnywhereCostumeSFX);
        ResetAtInitialPlace();
    }
    EnableCharacterCollider::Trigger(false);
    EnableBodyPartsCollider::Trigger(true);
}

void DressupElement::ResetAtInitialPlace() {
    // Locked for the flight; landing unlocks it only if the item is still available. The sorting
    // layer also waits for the landing, so the item flies above the others.
    m_IsDraggable = false;
    m_ResetTween.Kill();
    m_ResetTween = Engine::Anim::Tween::MoveLocal(transform(), m_InitialPosition, RESET_DURATION);
    m_ResetTween.SetEase(Engine::Anim::Ease::OutBack).OnComplete([this] {
        if (m_Sprite) m_Sprite->SetSortingLayerName(Constants::DRAGGABLE_ELEMENT_LAYER);
        if (m_IsEnabled) m_IsDraggable = true;
        Engine::Log::Info(ItemName(m_DressupItemData) + " is back on its hanger");
    });
}

void DressupElement::GoToCharacterPlace(Engine::Vector3 charPosition) {
    const Engine::Vector3 own = transform().Position();
    // Takes x and y from the character but keeps the item's own depth: (1, 2, 5) with an own z of
    // -1 gives (1, 2, -1). The move comes before SetActive, so the item does not show up at its
    // old place first.
    transform().SetPosition({charPosition.x, charPosition.y, own.z});
    m_IsEnabled = true;
    gameObject().SetActive(true);
    Engine::Log::Info(ItemName(m_DressupItemData) + " leaves the character");
}

void DressupElement::TouchedWhileLocked(Engine::Vector3) {
    LockedCostumeTouchEvent::Trigger(m_DressupItemData.MainCostumeType, m_DressupItemData.SubCostumePartType,
                                     &gameObject());
}

void DressupElement::WearByCharacter() {
    CostumeStateEvent::Trigger(CostumeState::WearCostume, m_DressupItemData.MainCostumeType,
                               m_DressupItemData.SubCostumePartType);
    // A running flight would overwrite the position set next. The item is put back on its hanger
    // while being hidden, and GoToCharacterPlace later moves it from there.
    m_ResetTween.Kill();
    transform().SetLocalPosition(m_InitialPosition);
    m_IsEnabled = false;
    gameObject().SetActive(false);
    Engine::Log::Info(ItemName(m_DressupItemData) + " is worn");
}

void DressupElement::SetActive(bool active) {
    // Keeps the flag in step with the object, as Awake and the end of the flight back both rely on
    // it.
    m_IsEnabled = active;
    gameObject().SetActive(active);
}

} // namespace Mooncap::Elements
