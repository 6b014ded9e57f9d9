/*
 * Polls the sound manager's effect sources at the moment of the call and keeps no record of past
 * sounds.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// The names of the sound effects playing now (none without a sound manager).
inline std::vector<std::string> SoundsPlaying() {
    std::vector<std::string> names;
    if (!Corvane::Sound::SoundManager::Instance) return names;
    for (Engine::AudioSource* source : Corvane::Sound::SoundManager::Instance->SFXAudioSources())
        if (source->IsPlaying() && source->Clip()) names.push_back(source->Clip()->Name());
    return names;
}

// Compares whole names, case included; a sound that ended before the call gives false, so ask
// while it plays.
inline bool Heard(const std::string& clip) {
    const std::vector<std::string> names = SoundsPlaying();
    return std::find(names.begin(), names.end(), clip) != names.end();
}
