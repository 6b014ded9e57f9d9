/*
 * Turns a sound file into a clip over repeated Step calls. The first call reads the file and picks
 * a decoder by its leading bytes; WAV ends there, while Ogg keeps its decoder and the bytes for
 * later slices. Success and failure both pass through Finish, after which Step only returns true
 * and Take hands over the clip, if there is one.
 */
#include "engine/audio/ClipDecoding.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"

namespace Engine {

ClipDecoding::ClipDecoding(std::string path, std::string name) : m_Path(std::move(path)), m_Name(std::move(name)) {}
ClipDecoding::~ClipDecoding() = default;

void ClipDecoding::Finish(std::optional<PcmData> pcm) {
    m_Finished = true;
    // The decoder needs m_Bytes to outlive it, so it is dropped first.
    m_Ogg.reset();
    m_Bytes = {};
    if (pcm) m_Clip = AudioClip::FromPcm(m_Name, std::move(*pcm));
}

bool ClipDecoding::Step(size_t frames) {
    if (m_Finished) return true;
    std::string error;
    if (!m_Started) {
        m_Started = true;
        auto bytes = ReadWholeFile(m_Path, &error, AudioClip::MAX_FILE_BYTES);
        if (!bytes) {
            Log::Error("Sound file " + m_Path + " cannot be read: " + error);
            Finish(std::nullopt);
            return true;
        }
        m_Bytes = std::move(*bytes);
        // The size test keeps memcmp inside the buffer; a file of three bytes falls through to the
        // last branch.
        if (m_Bytes.size() >= 4 && std::memcmp(m_Bytes.data(), "OggS", 4) == 0) {
            m_Ogg = OggDecoding::Open(m_Bytes, &error);
            if (!m_Ogg) {
                Log::Error("Sound file " + m_Path + " cannot be decoded as Ogg Vorbis: " + error);
                Finish(std::nullopt);
                return true;
            }
        } else if (m_Bytes.size() >= 4 && std::memcmp(m_Bytes.data(), "RIFF", 4) == 0) {
            auto pcm = DecodeWav(m_Bytes, &error);
            if (!pcm)
                Log::Error("Sound file " + m_Path + " cannot be decoded as WAV: " + error);
            else if (pcm->missingBytes > 0)
                Log::Warning("Sound file " + m_Path + " is cut short: its data chunk claims " +
                             std::to_string(pcm->missingBytes) +
                             " bytes more than the file holds; it plays as far as it goes");
            // After a failed decode pcm is empty, and Finish then leaves the clip null.
            Finish(std::move(pcm));
            return true;
        } else {
            Log::Error("Sound file " + m_Path + " cannot be decoded: it is neither Ogg Vorbis (OggS) nor WAV (RIFF)");
            Finish(std::nullopt);
            return true;
        }
    }
    // Only an opened Ogg stream gets here, so m_Ogg is set; the first call goes on to decode its
    // slice too.
    switch (m_Ogg->Step(frames, &error)) {
    case OggDecoding::Progress::More: return false;
    case OggDecoding::Progress::Done: Finish(m_Ogg->Take()); return true;
    case OggDecoding::Progress::Failed:
        Log::Error("Sound file " + m_Path + " cannot be decoded as Ogg Vorbis: " + error);
        Finish(std::nullopt);
        return true;
    }
    return true;
}

std::shared_ptr<const AudioClip> ClipDecoding::Take() { return std::move(m_Clip); }

} // namespace Engine
