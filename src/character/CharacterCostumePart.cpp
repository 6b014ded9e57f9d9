/*
 * Links one body part to the dress-up events: a tap goes out as DetectBodyPart, while two incoming
 * events switch the tappable flag and the collider independently.
 */
#include "character/CharacterCostumePart.h"

#include "core/events/EventRegister.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace Mooncap::Character {

using namespace Corvane::Dressup::Events;
using Corvane::EventsManager::EventRegister;

void CharacterCostumePart::Awake() { m_Collider = GetComponent<Engine::Collider2D>(); }

void CharacterCostumePart::OnEnable() {
    EventRegister::EventStartListening<EnableTapForCharacter>(this);
    EventRegister::EventStartListening<EnableBodyPartsCollider>(this);
}

// Mirrors OnEnable. Events raised while the part is disabled do not reach it, so flag and collider
// keep their last state.
void CharacterCostumePart::OnDisable() {
    EventRegister::EventStopListening<EnableTapForCharacter>(this);
    EventRegister::EventStopListening<EnableBodyPartsCollider>(this);
}

void CharacterCostumePart::OnTap(Engine::Vector3) { DetectBodyPart::Trigger(BodyPartType); }

void CharacterCostumePart::OnEvent(EnableTapForCharacter record) { m_IsTapable = record.Enable; }

void CharacterCostumePart::OnEvent(EnableBodyPartsCollider record) {
    if (m_Collider) m_Collider->SetEnabled(record.Enable);
}

} // namespace Mooncap::Character
