#include "paint/StartAgainQuestion.h"

#include "core/sound/AudioClipName.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/texpaint/PaintSettings.h"
#include "studio/CommonMessageBoxManager.h"

namespace Mooncap::Paint {

using Corvane::CommonMessageBox::ButtonType;
using Corvane::CommonMessageBox::CommonMessageBoxManager;
using Corvane::CommonMessageBox::MessageBoxTye;
using Engine::TexPaint::PaintSettings;
using Sound = AudioClipNames::AudioClipName;

namespace {
// The box with a tick and a cross and nothing else.
constexpr MessageBoxTye QUESTION_BOX = MessageBoxTye::OKCancel;

void PlaySFX(const char* clip) {
    if (auto* sound = Corvane::Sound::SoundManager::Instance) sound->PlaySFX(clip, false, 1.0f);
}
} // namespace

void StartAgainQuestion::OnEnable() {
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->AddIMessageEvent(this);
}

void StartAgainQuestion::OnDisable() {
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->RemoveIMessageEvent(this);
    // Leaving the scene with the question open must not leave painting off for the next visit's start.
    if (m_Asking) PaintSettings::SetPaintingInputEnabled(true);
    m_Asking = false;
}

void StartAgainQuestion::Ask() {
    if (m_Asking) return;
    CommonMessageBoxManager* boxes = CommonMessageBoxManager::Instance;
    if (!boxes) {
        Engine::Log::Warning("StartAgainQuestion: no message box to ask in; the face stays as it is");
        return;
    }
    m_Asking = true;
    PlaySFX(Sound::PopupOpenSFX);
    boxes->ShowMessageBox(QUESTION_BOX, START_AGAIN_MESSAGE);
    PaintSettings::SetPaintingInputEnabled(false);
}

void StartAgainQuestion::Close() {
    m_Asking = false;
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->HideMessageBox(QUESTION_BOX);
    PaintSettings::SetPaintingInputEnabled(true);
}

void StartAgainQuestion::Keep() {
    if (!m_Asking) return;
    Close();
    PlaySFX(Sound::ClosePopupSFX);
}

void StartAgainQuestion::OnYesRateAllowOKTriggered(MessageBoxTye box, ButtonType) {
    if (box != QUESTION_BOX || !m_Asking) return;
    Close();
    if (m_OnStartAgain) m_OnStartAgain();
}

void StartAgainQuestion::OnNoCancelDontAllowTriggered(MessageBoxTye box, ButtonType) {
    if (box != QUESTION_BOX) return;
    Keep();
}

} // namespace Mooncap::Paint
