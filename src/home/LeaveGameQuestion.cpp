#include "home/LeaveGameQuestion.h"

#include "core/sound/AudioClipName.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "home/MainMenuHUDManager.h"
#include "studio/CommonMessageBoxManager.h"

namespace Mooncap::Home {

using Corvane::CommonMessageBox::ButtonType;
using Corvane::CommonMessageBox::CommonMessageBoxManager;
using Corvane::CommonMessageBox::MessageBoxTye;
using Mooncap::AudioClipNames::AudioClipName;

namespace {
// The box with a tick and a cross and nothing else.
constexpr MessageBoxTye QUESTION_BOX = MessageBoxTye::OKCancel;

void PlaySFX(const char* clip) {
    if (auto* sound = Corvane::Sound::SoundManager::Instance) sound->PlaySFX(clip, false, 1.0f);
}
} // namespace

void LeaveGameQuestion::OnEnable() {
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->AddIMessageEvent(this);
}

void LeaveGameQuestion::OnDisable() {
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->RemoveIMessageEvent(this);
}

void LeaveGameQuestion::Ask() {
    if (m_Asking) {
        StayInTheGame();
        return;
    }
    CommonMessageBoxManager* boxes = CommonMessageBoxManager::Instance;
    if (!boxes) {
        // Without a box to ask in, the back key keeps its plain meaning.
        Engine::Log::Warning("LeaveGameQuestion: no message box to ask in; quitting at once");
        if (m_Hud) m_Hud->OnExitGame();
        return;
    }
    m_Asking = true;
    PlaySFX(AudioClipName::PopupOpenSFX);
    boxes->ShowMessageBox(QUESTION_BOX, LEAVE_MESSAGE);
}

void LeaveGameQuestion::OnYesRateAllowOKTriggered(MessageBoxTye box, ButtonType) {
    if (box != QUESTION_BOX || !m_Asking) return;
    m_Asking = false;
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->HideMessageBox(QUESTION_BOX);
    PlaySFX(AudioClipName::PopupConfirmationButtonSFX);
    if (m_Hud) m_Hud->OnExitGame();
}

void LeaveGameQuestion::OnNoCancelDontAllowTriggered(MessageBoxTye box, ButtonType) {
    if (box != QUESTION_BOX || !m_Asking) return;
    StayInTheGame();
}

void LeaveGameQuestion::StayInTheGame() {
    m_Asking = false;
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->HideMessageBox(QUESTION_BOX);
    if (auto* sound = Corvane::Sound::SoundManager::Instance) sound->Stop();
    PlaySFX(AudioClipName::ClosePopupSFX);
}

} // namespace Mooncap::Home
