#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggDecoder.h"

namespace Engine {

// One sound file on its way to a clip, decoded a slice at a time. The format is told by the file's first bytes
// (OggS: Ogg Vorbis, RIFF: WAVE), not by its name, so a clip renamed either way still loads. A WAV file is
// decoded in the first step (it costs little more than a copy); an Ogg file step by step. A failure logs one
// line naming the file and what was wrong, and the clip is none. Not shared between threads at once.
class ClipDecoding {
public:
    // Sample frames one loader slice decodes: about 0.2 s of sound, under a millisecond of work.
    static constexpr size_t SLICE_FRAMES = 8192;

    ClipDecoding(std::string path, std::string name);
    ~ClipDecoding();
    // Reads the file on the first call, then decodes up to `frames` more frames; true when finished.
    bool Step(size_t frames = SLICE_FRAMES);
    // The clip once Step said finished (none after a failure); each call after the first gives none.
    std::shared_ptr<const AudioClip> Take();

private:
    void Finish(std::optional<PcmData> pcm);

    std::string m_Path, m_Name;
    bool m_Started = false, m_Finished = false;
    std::vector<uint8_t> m_Bytes;
    std::unique_ptr<OggDecoding> m_Ogg;
    std::shared_ptr<const AudioClip> m_Clip;
};

} // namespace Engine
