#pragma once
#include "character/CostumePartType.h"
#include "core/events/DressupEvents.h"
#include "core/events/EventListener.h"
#include "engine/core/Component.h"
#include "input/ITapable.h"

namespace Engine {
class Collider2D;
}

namespace Mooncap::Character {

// One tappable body part of the dress-up rig (hat, eyes, chest, legs, feet...), on its own child object with
// its own collider: a tap raises DetectBodyPart with BodyPartType. Starts not tappable; follows
// EnableTapForCharacter and EnableBodyPartsCollider while enabled.
class CharacterCostumePart
    : public Engine::Component,
      public Corvane::Inputs::ITapable,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::EnableTapForCharacter>,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::EnableBodyPartsCollider> {
public:
    explicit CharacterCostumePart(CostumePartType bodyPartType = CostumePartType::None) : BodyPartType(bodyPartType) {}

    CostumePartType BodyPartType = CostumePartType::None;

    bool IsTapable() const override { return m_IsTapable; }
    void SetIsTapable(bool tapable) override { m_IsTapable = tapable; }
    void OnTap(Engine::Vector3 position) override;

    void OnEvent(Corvane::Dressup::Events::EnableTapForCharacter record) override;
    void OnEvent(Corvane::Dressup::Events::EnableBodyPartsCollider record) override;

    Engine::Collider2D* Collider() const { return m_Collider; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Collider2D* m_Collider = nullptr;
    bool m_IsTapable = false;
};

} // namespace Mooncap::Character
