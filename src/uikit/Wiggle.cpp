/*
 * Rocks an object with four short tweens that a routine runs one after another. Play records the
 * rest rotation and sets a flag, which blocks a second rock and tells OnDisable that there is
 * something to undo. Whichever ends the rock clears the flag.
 */
#include "uikit/Wiggle.h"

#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/LayoutFile.h"

namespace Mooncap::Scenes {

Wiggle::Settings Wiggle::FromLayout(const Engine::LayoutFile& section) {
    const Settings defaults;
    return {.degrees = section.Number("Degrees", defaults.degrees),
            .seconds = section.Number("Duration", defaults.seconds)};
}

void Wiggle::AnswerNotYet(Engine::GameObject& object, Settings settings, const std::string& what) {
    Engine::Log::Info("Not yet: " + what);
    auto* wiggle = object.GetComponent<Wiggle>();
    if (!wiggle) wiggle = object.AddComponent<Wiggle>(settings);
    wiggle->Play();
    Corvane::Sound::Play(AudioClipNames::AudioClipName::NotYetSFX);
}

void Wiggle::Play() {
    if (m_Wiggling || !gameObject().ActiveInHierarchy()) return;
    m_RestRotation = transform().LocalRotation();
    m_Wiggling = true;
    StartRoutine(Rock());
}

void Wiggle::OnDisable() {
    // Switched off mid-rock: put it back upright, so the next showing starts from rest.
    if (!m_Wiggling) return;
    // The swing is stopped first, or it could go on turning the object after the reset.
    m_Swing.Kill();
    transform().SetLocalRotation(m_RestRotation);
    m_Wiggling = false;
}

Engine::Routine Wiggle::Rock() {
    // Four equal legs: with the defaults each takes 0.1 seconds, going to +8, -8, +4 and 0 degrees
    // from rest.
    const float step = m_Settings.seconds / 4;
    for (float side : {1.0f, -1.0f, 0.5f, 0.0f}) {
        m_Swing = Engine::Anim::Tween::RotateTo(transform(), m_RestRotation + side * m_Settings.degrees, step);
        co_await Engine::WaitForSeconds{step};
    }
    transform().SetLocalRotation(m_RestRotation);
    m_Wiggling = false;
}

} // namespace Mooncap::Scenes
