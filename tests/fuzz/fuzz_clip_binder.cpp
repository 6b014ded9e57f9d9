// Any bytes through the two parsers a clip binder loads outside bytes with: the binder data file and the
// WAV decoder of the sound files it names. Neither may crash; what they accept must be consistent.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "core/sound/ClipBinderData.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    Engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto entries = Corvane::Sound::ParseClipBinderData(text, "fuzz.json")) {
        std::set<std::string> names;
        for (const auto& entry : *entries) {
            if (entry.Name.empty() || !names.insert(entry.Name).second) std::abort(); // names are unique, non-empty
            const std::string& file = entry.File;
            if (!file.empty() && (file[0] == '/' || file == ".." || file.rfind("../", 0) == 0)) std::abort();
        }
    }
    if (const auto pcm = Engine::DecodeWav({data, size})) {
        if (pcm->channels < 1 || pcm->channels > 2 || pcm->sampleRate <= 0 || pcm->samples.empty() ||
            pcm->samples.size() % static_cast<size_t>(pcm->channels) != 0)
            std::abort();
    }
    return 0;
}
