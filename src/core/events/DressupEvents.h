#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "character/AnimationClipName.h"
#include "character/AnimationState.h"
#include "character/CostumePartType.h"
#include "character/CostumeType.h"
#include "core/EnumNames.h"
#include "core/events/EventManager.h"
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

// Records of the dress-up scene, its costume items, rig and tutorial.
// Raisers call Trigger; listeners implement Corvane::EventsManager::EventListener<T>.
//
// List fields point at the raiser's own vectors, never at copies: listeners read (and may change)
// the very lists the raiser passed. Trigger takes them by non-const reference so a temporary
// cannot be passed; the raiser keeps them alive at least for the raise.
// The static instances' names are the catalogue's, spelling slips included ("m_EnableInteractiion",
// "m_PlayCharacteAnimation", "m_StartDressUptutorial").
namespace Corvane::Dressup::Events {

// What just happened to a costume item.
enum class CostumeState : int32_t {
    None = -1,
    StartDragging = 0,
    DropCostume = 1,
    WearCostume = 2,
};

inline constexpr std::array<Mooncap::Helper::EnumEntry<CostumeState>, 4> COSTUME_STATE_NAMES{{
    {CostumeState::None, "None"},
    {CostumeState::StartDragging, "StartDragging"},
    {CostumeState::DropCostume, "DropCostume"},
    {CostumeState::WearCostume, "WearCostume"},
}};

constexpr const auto& EnumNameTable(CostumeState) { return COSTUME_STATE_NAMES; }
constexpr std::string_view ToString(CostumeState value) { return Mooncap::Helper::EnumName(value); }

// A costume item started a drag, was dropped away from the character, or was worn.
struct CostumeStateEvent {
    Corvane::Dressup::Events::CostumeState CostumeState = Corvane::Dressup::Events::CostumeState::None;
    Mooncap::Character::CostumeType CostumeType = Mooncap::Character::CostumeType::None;
    Mooncap::Character::CostumePartType CostumePartType = Mooncap::Character::CostumePartType::None;

    static CostumeStateEvent m_CostumeStateEvent;
    static void Trigger(Corvane::Dressup::Events::CostumeState costumeState,
                        Mooncap::Character::CostumeType costumeType,
                        Mooncap::Character::CostumePartType costumePartType);
};

// Worn parts were taken off; parallel lists of their costumes, parts and world positions.
struct RemoveCostumePartsEvent {
    std::vector<Mooncap::Character::CostumeType>* CostumeTypes = nullptr;
    std::vector<Mooncap::Character::CostumePartType>* CostumePartTypes = nullptr;
    std::vector<Engine::Vector3>* CharcaterPositions = nullptr;

    static RemoveCostumePartsEvent m_RemoveCostumePartsEvent;
    static void Trigger(std::vector<Mooncap::Character::CostumeType>& costumeTypes,
                        std::vector<Mooncap::Character::CostumePartType>& costumePartTypes,
                        std::vector<Engine::Vector3>& characterPositions);
};

// The parts the character wears now; parallel lists of costumes and parts.
struct EnableCurrentlyWearCostumesEvent {
    std::vector<Mooncap::Character::CostumeType>* CostumeTypes = nullptr;
    std::vector<Mooncap::Character::CostumePartType>* CostumePartTypes = nullptr;

    static EnableCurrentlyWearCostumesEvent m_EnableCurrentlyWearCostumesEvent;
    static void Trigger(std::vector<Mooncap::Character::CostumeType>& costumeTypes,
                        std::vector<Mooncap::Character::CostumePartType>& costumePartTypes);
};

// Costume items and live elements may (true) or may not (false) be touched.
struct EnableInteraction {
    bool Enable = false;

    static EnableInteraction m_EnableInteractiion;
    static void Trigger(bool enable);
};

// A finger went down on a costume item that cannot be dragged now; Item is that item's object.
struct LockedCostumeTouchEvent {
    Mooncap::Character::CostumeType CostumeType = Mooncap::Character::CostumeType::None;
    Mooncap::Character::CostumePartType CostumePartType = Mooncap::Character::CostumePartType::None;
    Engine::GameObject* Item = nullptr;

    static LockedCostumeTouchEvent m_LockedCostumeTouchEvent;
    static void Trigger(Mooncap::Character::CostumeType costumeType,
                        Mooncap::Character::CostumePartType costumePartType, Engine::GameObject* item);
};

// Makes one costume item draggable or not. "Dragable" is spelt as the catalogue names the record.
struct DragableElementsEvent {
    Mooncap::Character::CostumeType CostumeType = Mooncap::Character::CostumeType::None;
    Mooncap::Character::CostumePartType CostumePartType = Mooncap::Character::CostumePartType::None;
    bool IsDragable = false;

    static DragableElementsEvent m_DragableElementsEvent;
    static void Trigger(Mooncap::Character::CostumeType costumeType,
                        Mooncap::Character::CostumePartType costumePartType, bool isDragable);
};

// Asks the dress-up character to play a situation's clip.
struct PlayCharacterAnimation {
    Mooncap::Character::AnimationState AnimationState = Mooncap::Character::AnimationState::None;
    Mooncap::Character::AnimationClipName AnimationClipName = Mooncap::Character::AnimationClipName::None;

    static PlayCharacterAnimation m_PlayCharacteAnimation;
    static void Trigger(Mooncap::Character::AnimationState animationState,
                        Mooncap::Character::AnimationClipName animationClipName);
};

// The dress-up tutorial took its first step.
struct StartDressUpTutorial {
    static StartDressUpTutorial m_StartDressUptutorial;
    static void Trigger();
};

// The dress-up tutorial's closing voice-over has ended.
struct CompleteDressUpTutorial {
    static CompleteDressUpTutorial m_CompleteDressUpTutorial;
    static void Trigger();
};

// The character's body parts may (true) or may not (false) be tapped.
struct EnableTapForCharacter {
    bool Enable = false;

    static EnableTapForCharacter m_EnableTapForCharacter;
    static void Trigger(bool enable);
};

// A body part of the character was tapped.
struct DetectBodyPart {
    Mooncap::Character::CostumePartType CharacterBodyPart = Mooncap::Character::CostumePartType::None;

    static DetectBodyPart m_DetectBodyPart;
    static void Trigger(Mooncap::Character::CostumePartType characterBodyPart);
};

// Switches the character's own collider (on while a costume item is dragged).
struct EnableCharacterCollider {
    bool Enable = false;

    static EnableCharacterCollider m_EnableCharacterCollider;
    static void Trigger(bool enable);
};

// Switches the colliders of the character's body parts (off while a costume item is dragged).
struct EnableBodyPartsCollider {
    bool Enable = false;

    static EnableBodyPartsCollider m_EnableBodyPartsCollider;
    static void Trigger(bool enable);
};

inline CostumeStateEvent CostumeStateEvent::m_CostumeStateEvent{};
inline void CostumeStateEvent::Trigger(Corvane::Dressup::Events::CostumeState costumeState,
                                       Mooncap::Character::CostumeType costumeType,
                                       Mooncap::Character::CostumePartType costumePartType) {
    m_CostumeStateEvent.CostumeState = costumeState;
    m_CostumeStateEvent.CostumeType = costumeType;
    m_CostumeStateEvent.CostumePartType = costumePartType;
    EventsManager::EventManager::TriggerEvent<CostumeStateEvent>(m_CostumeStateEvent);
}

inline RemoveCostumePartsEvent RemoveCostumePartsEvent::m_RemoveCostumePartsEvent{};
inline void RemoveCostumePartsEvent::Trigger(std::vector<Mooncap::Character::CostumeType>& costumeTypes,
                                             std::vector<Mooncap::Character::CostumePartType>& costumePartTypes,
                                             std::vector<Engine::Vector3>& characterPositions) {
    m_RemoveCostumePartsEvent.CostumeTypes = &costumeTypes;
    m_RemoveCostumePartsEvent.CostumePartTypes = &costumePartTypes;
    m_RemoveCostumePartsEvent.CharcaterPositions = &characterPositions;
    EventsManager::EventManager::TriggerEvent<RemoveCostumePartsEvent>(m_RemoveCostumePartsEvent);
}

inline EnableCurrentlyWearCostumesEvent EnableCurrentlyWearCostumesEvent::m_EnableCurrentlyWearCostumesEvent{};
inline void
EnableCurrentlyWearCostumesEvent::Trigger(std::vector<Mooncap::Character::CostumeType>& costumeTypes,
                                          std::vector<Mooncap::Character::CostumePartType>& costumePartTypes) {
    m_EnableCurrentlyWearCostumesEvent.CostumeTypes = &costumeTypes;
    m_EnableCurrentlyWearCostumesEvent.CostumePartTypes = &costumePartTypes;
    EventsManager::EventManager::TriggerEvent<EnableCurrentlyWearCostumesEvent>(m_EnableCurrentlyWearCostumesEvent);
}

inline EnableInteraction EnableInteraction::m_EnableInteractiion{};
inline void EnableInteraction::Trigger(bool enable) {
    m_EnableInteractiion.Enable = enable;
    EventsManager::EventManager::TriggerEvent<EnableInteraction>(m_EnableInteractiion);
}

inline LockedCostumeTouchEvent LockedCostumeTouchEvent::m_LockedCostumeTouchEvent{};
inline void LockedCostumeTouchEvent::Trigger(Mooncap::Character::CostumeType costumeType,
                                             Mooncap::Character::CostumePartType costumePartType,
                                             Engine::GameObject* item) {
    m_LockedCostumeTouchEvent.CostumeType = costumeType;
    m_LockedCostumeTouchEvent.CostumePartType = costumePartType;
    m_LockedCostumeTouchEvent.Item = item;
    EventsManager::EventManager::TriggerEvent<LockedCostumeTouchEvent>(m_LockedCostumeTouchEvent);
}

inline DragableElementsEvent DragableElementsEvent::m_DragableElementsEvent{};
inline void DragableElementsEvent::Trigger(Mooncap::Character::CostumeType costumeType,
                                           Mooncap::Character::CostumePartType costumePartType, bool isDragable) {
    m_DragableElementsEvent.CostumeType = costumeType;
    m_DragableElementsEvent.CostumePartType = costumePartType;
    m_DragableElementsEvent.IsDragable = isDragable;
    EventsManager::EventManager::TriggerEvent<DragableElementsEvent>(m_DragableElementsEvent);
}

inline PlayCharacterAnimation PlayCharacterAnimation::m_PlayCharacteAnimation{};
inline void PlayCharacterAnimation::Trigger(Mooncap::Character::AnimationState animationState,
                                            Mooncap::Character::AnimationClipName animationClipName) {
    m_PlayCharacteAnimation.AnimationState = animationState;
    m_PlayCharacteAnimation.AnimationClipName = animationClipName;
    EventsManager::EventManager::TriggerEvent<PlayCharacterAnimation>(m_PlayCharacteAnimation);
}

inline StartDressUpTutorial StartDressUpTutorial::m_StartDressUptutorial{};
inline void StartDressUpTutorial::Trigger() {
    EventsManager::EventManager::TriggerEvent<StartDressUpTutorial>(m_StartDressUptutorial);
}

inline CompleteDressUpTutorial CompleteDressUpTutorial::m_CompleteDressUpTutorial{};
inline void CompleteDressUpTutorial::Trigger() {
    EventsManager::EventManager::TriggerEvent<CompleteDressUpTutorial>(m_CompleteDressUpTutorial);
}

inline EnableTapForCharacter EnableTapForCharacter::m_EnableTapForCharacter{};
inline void EnableTapForCharacter::Trigger(bool enable) {
    m_EnableTapForCharacter.Enable = enable;
    EventsManager::EventManager::TriggerEvent<EnableTapForCharacter>(m_EnableTapForCharacter);
}

inline DetectBodyPart DetectBodyPart::m_DetectBodyPart{};
inline void DetectBodyPart::Trigger(Mooncap::Character::CostumePartType characterBodyPart) {
    m_DetectBodyPart.CharacterBodyPart = characterBodyPart;
    EventsManager::EventManager::TriggerEvent<DetectBodyPart>(m_DetectBodyPart);
}

inline EnableCharacterCollider EnableCharacterCollider::m_EnableCharacterCollider{};
inline void EnableCharacterCollider::Trigger(bool enable) {
    m_EnableCharacterCollider.Enable = enable;
    EventsManager::EventManager::TriggerEvent<EnableCharacterCollider>(m_EnableCharacterCollider);
}

inline EnableBodyPartsCollider EnableBodyPartsCollider::m_EnableBodyPartsCollider{};
inline void EnableBodyPartsCollider::Trigger(bool enable) {
    m_EnableBodyPartsCollider.Enable = enable;
    EventsManager::EventManager::TriggerEvent<EnableBodyPartsCollider>(m_EnableBodyPartsCollider);
}

} // namespace Corvane::Dressup::Events
