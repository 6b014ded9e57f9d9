/*
 * Asks before the face is wiped and keeps painting input off while the question is open. Each way
 * out, by tick, cross or leaving the scene, switches it on again.
 */
#include "paint/StartAgainQuestion.h"

#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/Log.h"
#include "engine/texpaint/PaintSettings.h"

namespace Mooncap::Paint {

using Engine::TexPaint::PaintSettings;
using Sound = AudioClipNames::AudioClipName;

void StartAgainQuestion::OnDisable() {
    // Leaving the scene with the question open must not leave painting off for the next visit's start.
    if (IsAsking()) PaintSettings::SetPaintingInputEnabled(true);
    TickCrossQuestion::OnDisable();
}

void StartAgainQuestion::Ask() {
    if (IsAsking()) return;
    if (!Show()) {
        Engine::Log::Warning("StartAgainQuestion: no message box to ask in; the face stays as it is");
        return;
    }
    // Reached only once the box is up, so a failed Show leaves painting on.
    PaintSettings::SetPaintingInputEnabled(false);
}

void StartAgainQuestion::Keep() {
    if (!IsAsking()) return;
    Close();
    PaintSettings::SetPaintingInputEnabled(true);
    Corvane::Sound::Play(Sound::ClosePopupSFX);
}

void StartAgainQuestion::OnTick() {
    // Input is back on before the callback runs, even when no callback is set.
    PaintSettings::SetPaintingInputEnabled(true);
    if (m_OnStartAgain) m_OnStartAgain();
}

} // namespace Mooncap::Paint
