/*
 * Picks the particles and sounds that go with the tool in use. m_Current is the one stream that
 * follows the finger: Reset and Play choose it, FollowFinger moves it, and StreamIdle reports when
 * it has stopped. Stamp and mask bursts run beside it and never become the current stream. The
 * stroke sounds are static and read the tool from PaintSettings.
 */
#include "paint/PaintEffects.h"

#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/texpaint/PaintSettings.h"
#include "input/InputManager.h"

namespace Mooncap::Paint {

namespace {
using Engine::TexPaint::PaintSettings;
using Engine::TexPaint::PaintTool;
using Sound = AudioClipNames::AudioClipName;
} // namespace

void PaintEffects::Reset() {
    m_Current = m_Systems.paint;
    if (m_Current) m_Current->Stop();
}

void PaintEffects::Play(PaintObjectType type, bool play) {
    // The current stream stops whatever the new type is, so going from brush to eraser does not
    // leave the paint sparkles running.
    if (m_Current) m_Current->Stop();
    switch (type) {
    case PaintObjectType::Color:
    case PaintObjectType::Glitter:
        if (play) {
            m_Current = m_Systems.paint;
            if (m_Current) m_Current->Play();
        } else if (m_Systems.paint) {
            m_Systems.paint->Stop();
        }
        break;
    case PaintObjectType::Stamp:
        if (Engine::Anim::ParticleSystem* stamp = m_Systems.stamp) {
            if (play) {
                const Engine::Vector3 finger = Corvane::Inputs::InputManager::MousePositionAtWorldPoint();
                // Just x and y follow the finger; the effect keeps its own z, and with it its
                // place in depth.
                stamp->transform().SetPosition({finger.x, finger.y, stamp->transform().Position().z});
                stamp->Play();
            } else {
                stamp->Stop();
            }
        }
        break;
    case PaintObjectType::Eraser:
        if (play) {
            m_Current = m_Systems.erase;
            if (m_Current) m_Current->Play();
        } else {
            if (m_Systems.erase) m_Systems.erase->Stop();
            // The paint stream is chosen again but not started, so FollowFinger has the right one
            // to move when painting resumes.
            m_Current = m_Systems.paint;
        }
        break;
    default: break;
    }
}

void PaintEffects::PlayMask(MaskPartice which, bool play) {
    Engine::Anim::ParticleSystem* effect =
        which == MaskPartice::Appear ? m_Systems.maskAppear : m_Systems.maskDisappear;
    if (!effect) return;
    if (play)
        effect->Play();
    else
        effect->Stop();
}

void PaintEffects::FollowFinger(Engine::Vector3 finger) {
    if (!m_Current) return;
    const Engine::Vector3 at = m_Current->transform().Position();
    m_Current->transform().SetPosition({finger.x, finger.y, at.z});
}

// With no stream chosen this is false, so a missing effect is not reported as one to restart.
bool PaintEffects::StreamIdle() const { return m_Current && !m_Current->IsPlaying(); }

void PaintEffects::StrokeStarted(PaintObjectType type) {
    // The stamp is tested first because it is told apart by its type, not by the PaintSettings
    // tool; its sound plays once and needs no stop.
    if (type == PaintObjectType::Stamp)
        Corvane::Sound::Play(Sound::PutStickerSFX);
    else if (PaintSettings::Tool() == PaintTool::Brush)
        Corvane::Sound::PlayLooping(Sound::PaintingSFX);
    else if (PaintSettings::Tool() == PaintTool::Erase)
        Corvane::Sound::PlayLooping(Sound::EarasingSFX);
}

void PaintEffects::StrokeEnded() {
    if (PaintSettings::Tool() == PaintTool::Brush)
        Corvane::Sound::StopPlaying(Sound::PaintingSFX);
    else if (PaintSettings::Tool() == PaintTool::Erase)
        Corvane::Sound::StopPlaying(Sound::EarasingSFX);
}

void PaintEffects::StopStrokeSounds() {
    Corvane::Sound::StopPlaying(Sound::PaintingSFX);
    Corvane::Sound::StopPlaying(Sound::EarasingSFX);
}

} // namespace Mooncap::Paint
