/*
 * Carries the back key's question to its answer: Ask toggles the box, the tick passes the quit on
 * to the HUD, and the cross closes the box and silences the voice.
 */
#include "home/LeaveGameQuestion.h"

#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/Log.h"
#include "home/MainMenuHUDManager.h"

namespace Mooncap::Home {

using Mooncap::AudioClipNames::AudioClipName;

void LeaveGameQuestion::Ask() {
    if (IsAsking()) {
        // Taking the cross's own path gives the back key the same cleanup and close sound.
        OnCross();
        return;
    }
    if (Show()) return;
    // Without a box to ask in, the back key keeps its plain meaning.
    Engine::Log::Warning("LeaveGameQuestion: no message box to ask in; quitting at once");
    if (m_Hud) m_Hud->OnExitGame();
}

void LeaveGameQuestion::OnTick() {
    Corvane::Sound::Play(AudioClipName::PopupConfirmationButtonSFX);
    if (m_Hud) m_Hud->OnExitGame();
}

void LeaveGameQuestion::OnCross() {
    Close();
    Corvane::Sound::StopSaying();
    Corvane::Sound::Play(AudioClipName::ClosePopupSFX);
}

} // namespace Mooncap::Home
