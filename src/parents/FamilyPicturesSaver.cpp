/*
 * Runs one picture save at a time over many frames and reports how it ended. Save creates the job,
 * Update advances it by one step a frame, and End turns its result into a log line and, if asked,
 * a box. The job pointer is the whole state: while it is set a save is running, and End clears it,
 * so each save is reported once.
 */
#include "parents/FamilyPicturesSaver.h"

#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/Log.h"
#include "parents/PicturesFolder.h"
#include "studio/CommonMessageBoxManager.h"
#include "studio/Loading.h"

namespace Mooncap::ParentSection {

namespace {

using Corvane::LoadingManager::Loading;

void ShowCover(bool shown) {
    // Optional: a section opened alone for development has no loading picture; the save works the same.
    if (!Loading::Instance) return;
    if (shown)
        Loading::Instance->Show();
    else
        Loading::Instance->Hide();
}

} // namespace

void FamilyPicturesSaver::Save() {
    if (m_Job) return;
    Corvane::Sound::Play(AudioClipNames::AudioClipName::EnterNumbersSFX);
    std::string problem;
    if (const std::optional<std::string> pictures = SystemPicturesFolder(&problem)) {
        m_Job = std::make_unique<FamilyPicturesJob>(m_Settings, *pictures);
        ShowCover(true);
        return;
    }
    // This job is never stepped; it exists because End reads its result from a job, and End then
    // puts the given problem into that result.
    m_Job = std::make_unique<FamilyPicturesJob>(m_Settings, "");
    End(true, "there is no pictures folder (" + problem + ")");
}

void FamilyPicturesSaver::Update() {
    if (m_Job && !m_Job->Step()) End(true, "");
}

void FamilyPicturesSaver::OnDestroy() {
    if (!m_Job) return;
    if (m_Job->StillDrawing()) {
        Engine::Log::Warning("Family pictures: not saved: the parent section was left while they were drawn");
        m_Job.reset();
        ShowCover(false);
        return;
    }
    m_Job->Finish();
    End(false, "");
}

void FamilyPicturesSaver::End(bool tell, const std::string& problem) {
    // Copied, because Result returns a reference into the job that the next line destroys.
    FamilyPicturesResult result = m_Job->Result();
    m_Job.reset();
    ShowCover(false);
    // A problem passed in replaces the job's own, and the emptied folder keeps the log line from
    // naming a place.
    if (!problem.empty()) {
        result.problem = problem;
        result.folder.clear();
    }
    if (result.saved)
        Engine::Log::Info("Family pictures: " + std::to_string(result.files.size()) + " pictures saved in " +
                          result.folder);
    else
        Engine::Log::Error("Family pictures: not saved" + (result.folder.empty() ? "" : " in " + result.folder) + ": " +
                           result.problem);
    using Corvane::CommonMessageBox::CommonMessageBoxManager;
    if (tell && CommonMessageBoxManager::Instance)
        CommonMessageBoxManager::Instance->ShowMessageBox(Corvane::CommonMessageBox::MessageBoxTye::OK,
                                                          FamilyPicturesMessage(result));
}

} // namespace Mooncap::ParentSection
