#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Chooses where every AudioSource's sound goes. Until the program chooses, sound is silent, so headless
// runs and tests never open a device.
class AudioSystem {
public:
    // Sound on the machine's default output device. When none can be opened, logs one line, stays silent
    // and returns false; the game runs the same either way.
    static bool UseDevice();
    // No device, no sound (headless runs, tests).
    static void UseSilent();
    // Any backend, e.g. a recording one in a test. Null means silent.
    static void UseBackend(std::unique_ptr<AudioBackend> backend);

    static AudioBackend& Backend();
    static bool IsUsingDevice();
    // Changes with every choice of backend: the voices of the previous one are gone, sources that were
    // playing go on by their clocks but are no longer heard.
    static uint64_t Generation();
    // Holds every sound where it is, silently (the window lost the focus), or lets it go on. Kept across a
    // change of backend.
    static void SetPaused(bool paused);
    static bool IsPaused();
};

} // namespace Engine
