#pragma once
#include <string>
#include <string_view>

#include "character/CharacterAnimation.h"
#include "core/events/EventManager.h"
#include "paint/catalogue/PaintState.h"

// Records of the paint screen and its head; these live in the global namespace.
// Raisers call Trigger; listeners implement Corvane::EventsManager::EventListener<T>.

// A painting touch started (first paint inside the face area) or ended (released).
struct FacePaintState {
    Mooncap::Paint::PaintState PaintState = Mooncap::Paint::PaintState::None;

    static FacePaintState m_FacePaintState;
    static void Trigger(Mooncap::Paint::PaintState paintState);
};

// A colour was chosen in the palette.
struct SelectColorEvent {
    static SelectColorEvent m_SelectColorEvent;
    static void Trigger();
};

// A face mask was chosen in the palette.
struct SelectMaskEvent {
    static SelectMaskEvent m_SelectMaskEvent;
    static void Trigger();
};

// Asks the head for an expression, with a voice clip to play (empty for none). The clip name is
// copied into each listener's record; the game's clip names fit the string's inline buffer, so
// delivering them allocates nothing.
struct CharacterFaceAnimation {
    Mooncap::Character::CharacterAnimation CharacterAnimation = Mooncap::Character::CharacterAnimation::None;
    std::string AudioClipName;

    static CharacterFaceAnimation m_CharacterFaceAnimation;
    static void Trigger(Mooncap::Character::CharacterAnimation characterAnimation, std::string_view audioClipName);
};

inline FacePaintState FacePaintState::m_FacePaintState{};
inline void FacePaintState::Trigger(Mooncap::Paint::PaintState paintState) {
    m_FacePaintState.PaintState = paintState;
    Corvane::EventsManager::EventManager::TriggerEvent<FacePaintState>(m_FacePaintState);
}

inline SelectColorEvent SelectColorEvent::m_SelectColorEvent{};
inline void SelectColorEvent::Trigger() {
    Corvane::EventsManager::EventManager::TriggerEvent<SelectColorEvent>(m_SelectColorEvent);
}

inline SelectMaskEvent SelectMaskEvent::m_SelectMaskEvent{};
inline void SelectMaskEvent::Trigger() {
    Corvane::EventsManager::EventManager::TriggerEvent<SelectMaskEvent>(m_SelectMaskEvent);
}

inline CharacterFaceAnimation CharacterFaceAnimation::m_CharacterFaceAnimation{};
inline void CharacterFaceAnimation::Trigger(Mooncap::Character::CharacterAnimation characterAnimation,
                                            std::string_view audioClipName) {
    using Corvane::EventsManager::EventManager;
    // Raised from the kept instance itself: the clip name is not copied into the raise, and it is written only
    // when it changes (the same few names come again and again), so listeners copy from memory at rest.
    EventManager::BeforeKeptChange(m_CharacterFaceAnimation);
    m_CharacterFaceAnimation.CharacterAnimation = characterAnimation;
    if (m_CharacterFaceAnimation.AudioClipName != audioClipName)
        m_CharacterFaceAnimation.AudioClipName.assign(audioClipName);
    EventManager::TriggerKeptEvent(m_CharacterFaceAnimation);
}
