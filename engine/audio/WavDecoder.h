#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Samples as the mixer wants them: signed 16-bit, interleaved, one or two channels.
struct PcmData {
    // Sample rates a decoder accepts, in Hz.
    static constexpr unsigned MIN_RATE = 1000;
    static constexpr unsigned MAX_RATE = 384000;

    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
    // Bytes the data chunk claims beyond the end of the file (0 for a whole file).
    size_t missingBytes = 0;
};

// Decodes a RIFF WAVE file: integer PCM of 8, 16, 24 or 32 bits and IEEE float of 32 or 64 bits, plain or
// WAVE_FORMAT_EXTENSIBLE, 1 to 8 channels. Files of more than two channels keep their first two (front left
// and right). A data chunk that claims more bytes than the file holds is cut to the whole frames present, as
// some writers leave its size unfinished (missingBytes tells by how much). On failure returns none and says why in *error.
std::optional<PcmData> DecodeWav(std::span<const uint8_t> bytes, std::string* error = nullptr);

} // namespace Engine
