#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/WavDecoder.h"

namespace Engine {

// Decodes an Ogg Vorbis file a slice at a time, so that a long piece of music need not hold up one frame.
// Before anything is decoded the file's page structure is checked (capture patterns, page sizes, checksums, the
// end-of-stream mark on the last page), so a truncated or damaged file is refused as a whole instead of
// playing up to the damage. Files of more than two channels are mixed down to two. The bytes must outlive
// the decoding.
class OggDecoding {
public:
    // Longest sound decoded: six minutes at 48 kHz, well past any music the game plays (a few bytes of Vorbis
    // can stand for thousands of samples, so the file's size alone does not bound it).
    static constexpr size_t MAX_FRAMES = size_t{6} * 60 * 48000;

    // None, with the reason in *error, when the bytes are not a whole, undamaged Ogg Vorbis stream.
    // checkPages = false skips the page checks (for the fuzzer, to reach the decoder behind them).
    static std::unique_ptr<OggDecoding> Open(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                             bool checkPages = true);
    ~OggDecoding();
    OggDecoding(const OggDecoding&) = delete;
    OggDecoding& operator=(const OggDecoding&) = delete;

    enum class Progress { More, Done, Failed };
    // Decodes up to `frames` more sample frames. Failed, with the reason in *error, when the stream breaks
    // off, decodes to nothing or is longer than MAX_FRAMES.
    Progress Step(size_t frames, std::string* error = nullptr);
    // The samples decoded so far (all of them once Step said Done); leaves the decoding empty.
    PcmData Take();

private:
    struct Stream;
    explicit OggDecoding(std::unique_ptr<Stream> stream);
    std::unique_ptr<Stream> m_Stream;
};

// The whole file at once.
std::optional<PcmData> DecodeOgg(std::span<const uint8_t> bytes, std::string* error = nullptr);

} // namespace Engine
