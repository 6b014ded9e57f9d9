#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Corvane::Sound {

// One entry of a clip binder: the name callers use and the sound it stands for.
struct ClipBinding {
    std::string Name;                                   // compared exactly (case-sensitive)
    std::string Discription;                            // free text for people editing the data; never read
    std::shared_ptr<const Engine::AudioClip> audioClip; // empty when the data names no sound or it failed to load
};

} // namespace Corvane::Sound
