/*
 * Connects the hold button to the door's behaviour: Start hooks up its three signals, Update
 * copies its progress into the ring, and a press ends either in OnHeld, which quits through the
 * HUD, or in OnShortPress, which rattles and shakes.
 */
#include "home/QuitDoor.h"

#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/anim/Tween.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/MainMenuHUDManager.h"

namespace Mooncap::Home {

using Mooncap::AudioClipNames::AudioClipName;

void QuitDoor::Start() {
    // Taken once, at rest: Shake measures from it, so repeated shakes cannot make the door drift.
    if (auto* placed = GetComponent<Engine::UI::RectTransform>()) m_RestPosition = placed->PositionInParent();
    if (m_Ring) {
        m_Ring->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
        m_Ring->SetFillOrigin(2); // from the top, clockwise like a clock hand
        m_Ring->SetFillAmount(0);
        m_Ring->SetRaycastTarget(false);
    }
    MOONCAP_ASSERT(m_Button && "the home scene gives the quit door its hold button");
    m_Button->SetHoldSeconds(m_Settings.holdSeconds);
    m_Button->OnPressStarted().AddListener([this] { OnPressStarted(); });
    m_Button->OnHeld().AddListener([this] { OnHeld(); });
    m_Button->OnShortPress().AddListener([this] { OnShortPress(); });
}

void QuitDoor::Update() {
    if (m_Ring && m_Button) m_Ring->SetFillAmount(m_Button->Progress());
}

void QuitDoor::OnPressStarted() { Corvane::Sound::Play(AudioClipName::DoorHoldSFX); }

void QuitDoor::OnHeld() {
    if (m_Hud) m_Hud->OnExitGame();
}

void QuitDoor::OnShortPress() {
    Corvane::Sound::StopPlaying(AudioClipName::DoorHoldSFX);
    Corvane::Sound::Play(AudioClipName::DoorWiggleSFX);
    // A short press during a shake still rattles, but a second routine would pull the door against
    // the first.
    if (m_Shaking) return;
    StartRoutine(Shake());
}

Engine::Routine QuitDoor::Shake() {
    m_Shaking = true;
    // Four equal moves: 0.36 s gives 0.09 s each, and a distance of 12 sends the door to +12, -12,
    // +6 and back to 0 from its resting x.
    const float step = m_Settings.shakeSeconds / 4;
    for (float side : {1.0f, -1.0f, 0.5f, 0.0f}) {
        Engine::Anim::Tween::MoveLocalX(transform(), m_RestPosition.x + side * m_Settings.shakeDistance, step);
        co_await Engine::WaitForSeconds{step};
    }
    m_Shaking = false;
}

} // namespace Mooncap::Home
