#include "home/LeaveGameQuestion.h"

#include "core/sound/AudioClipName.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "home/MainMenuHUDManager.h"

namespace Mooncap::Home {

using Mooncap::AudioClipNames::AudioClipName;

void LeaveGameQuestion::Ask() {
    if (IsAsking()) {
        OnCross();
        return;
    }
    if (Show()) return;
    // Without a box to ask in, the back key keeps its plain meaning.
    Engine::Log::Warning("LeaveGameQuestion: no message box to ask in; quitting at once");
    if (m_Hud) m_Hud->OnExitGame();
}

void LeaveGameQuestion::OnTick() {
    if (auto* sound = Corvane::Sound::SoundManager::Instance)
        sound->PlaySFX(AudioClipName::PopupConfirmationButtonSFX, false, 1.0f);
    if (m_Hud) m_Hud->OnExitGame();
}

void LeaveGameQuestion::OnCross() {
    Close();
    if (auto* sound = Corvane::Sound::SoundManager::Instance) {
        sound->Stop();
        sound->PlaySFX(AudioClipName::ClosePopupSFX, false, 1.0f);
    }
}

} // namespace Mooncap::Home
