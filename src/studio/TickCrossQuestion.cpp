/*
 * Links a question to the shared message box: it registers for the box's answers while enabled,
 * and Show marks it as asking before the box opens. Answers count only for this box type and while
 * asking, since other questions can use the same box. A tick closes the box before OnTick runs; a
 * cross leaves it up for OnCross to decide.
 */
#include "studio/TickCrossQuestion.h"

#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "studio/CommonMessageBoxManager.h"

namespace Corvane::CommonMessageBox {

namespace {
// The box with a tick and a cross and nothing else.
constexpr MessageBoxTye QUESTION_BOX = MessageBoxTye::OKCancel;
} // namespace

void TickCrossQuestion::OnEnable() {
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->AddIMessageEvent(this);
}

void TickCrossQuestion::OnDisable() {
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->RemoveIMessageEvent(this);
    // Clears the asking mark only; the box itself is not hidden here.
    m_Asking = false;
}

bool TickCrossQuestion::Show() {
    CommonMessageBoxManager* boxes = CommonMessageBoxManager::Instance;
    if (!boxes) return false;
    m_Asking = true;
    Corvane::Sound::Play(Mooncap::AudioClipNames::AudioClipName::PopupOpenSFX);
    boxes->ShowMessageBox(QUESTION_BOX, m_Message);
    return true;
}

void TickCrossQuestion::Close() {
    m_Asking = false;
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->HideMessageBox(QUESTION_BOX);
}

void TickCrossQuestion::OnYesRateAllowOKTriggered(MessageBoxTye box, ButtonType) {
    if (box != QUESTION_BOX || !m_Asking) return;
    // Close comes first so that OnTick may ask again: closing afterwards would take the new
    // question away.
    Close();
    OnTick();
}

void TickCrossQuestion::OnNoCancelDontAllowTriggered(MessageBoxTye box, ButtonType) {
    if (box != QUESTION_BOX || !m_Asking) return;
    OnCross();
}

} // namespace Corvane::CommonMessageBox
