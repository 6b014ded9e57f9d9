// Any bytes through the animator controller parser. It may refuse them, never crash; a controller it
// accepts must be one the animator can play without checking again: indices in range, keys in time order.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    Engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto controller = Engine::Anim::ParseAnimatorController(text, "fuzz.json");
    if (!controller) return 0;
    const int states = static_cast<int>(controller->states.size());
    const int clips = static_cast<int>(controller->clips.size());
    if (states == 0 || controller->defaultState < 0 || controller->defaultState >= states) std::abort();
    for (const auto& state : controller->states)
        if (state.clip < -1 || state.clip >= clips || !std::isfinite(state.speed)) std::abort();
    for (const auto& t : controller->transitions)
        if (t.to < 0 || t.to >= states || t.from < -1 || t.from >= states) std::abort();
    for (const auto& clip : controller->clips) {
        if (!std::isfinite(clip.length) || clip.length < 0) std::abort();
        for (const auto& track : clip.tracks)
            for (size_t i = 1; i < track.keys.size(); ++i)
                if (track.keys[i].time < track.keys[i - 1].time) std::abort();
        for (size_t i = 1; i < clip.events.size(); ++i)
            if (clip.events[i].time < clip.events[i - 1].time) std::abort();
    }
    return 0;
}
