/*
 * Handles the way out of painting around one flag, m_Leaving. Ask either leaves at once or raises
 * the flag, shows the box and turns painting input off; the answer then arrives through OnYes,
 * OnNo or OnClose. Yes and No run their callbacks before the scene load is requested, while Close
 * gives input back and lowers the flag.
 */
#include "paint/KeepPaintQuestion.h"

#include "core/SceneLoadManager.h"
#include "core/SceneName.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/Log.h"
#include "engine/texpaint/PaintSettings.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsManager.h"
#include "studio/CommonMessageBoxManager.h"

namespace Mooncap::Paint {

namespace {
using Corvane::CommonMessageBox::CommonMessageBoxManager;
using Corvane::CommonMessageBox::MessageBoxTye;
using Engine::TexPaint::PaintSettings;
using Sound = AudioClipNames::AudioClipName;

void HideBox() {
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->HideMessageBox(MessageBoxTye::YesNoClose);
}
} // namespace

void KeepPaintQuestion::Ask(bool somethingToKeep) {
    Services::AnalyticsManager::TriggerProgressEvent(Services::ProgressionStatus::Complete,
                                                     Services::AnalyticsHelper::FACEPAINT_SCENE_EXITED);
    if (m_ShowAdvert) m_ShowAdvert();
    CommonMessageBoxManager* boxes = CommonMessageBoxManager::Instance;
    // With no box nobody could answer, and waiting would trap the player here, so the exit goes
    // ahead; the log line is written just when paint is lost by it.
    if (!somethingToKeep || !boxes) {
        if (somethingToKeep)
            Engine::Log::Warning("PaintHUDManager: no message box to ask \"Love this paint?\"; nothing is kept");
        Corvane::Sound::Play(Sound::BackButtonSFX);
        LoadMainMenu();
        return;
    }
    m_Leaving = true;
    Corvane::Sound::Play(Sound::PopupOpenSFX);
    boxes->ShowMessageBox(MessageBoxTye::YesNoClose, SAVE_MESSAGE);
    PaintSettings::SetPaintingInputEnabled(false);
}

void KeepPaintQuestion::LoadMainMenu() {
    m_Leaving = true;
    if (auto* loader = Managers::SceneLoadManager::Instance) loader->LoadScene(Helper::SceneName::MainMenuScene, true);
}

void KeepPaintQuestion::OnYes() {
    HideBox();
    Corvane::Sound::Play(Sound::PopupConfirmationButtonSFX);
    // The face is kept first, while the painting scene is still the one loaded.
    if (m_Keep) m_Keep();
    if (m_ShowAdvert) m_ShowAdvert();
    LoadMainMenu();
}

void KeepPaintQuestion::OnNo() {
    HideBox();
    Corvane::Sound::Play(Sound::ClosePopupSFX);
    if (m_ShowAdvert) m_ShowAdvert();
    LoadMainMenu();
}

void KeepPaintQuestion::OnClose() {
    Corvane::Sound::Play(Sound::ClosePopupSFX);
    PaintSettings::SetPaintingInputEnabled(true);
    HideBox();
    m_Leaving = false;
}

} // namespace Mooncap::Paint
