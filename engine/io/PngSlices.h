#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {

// Decodes one PNG file a slice at a time, for a thread that must give control back between slices (a browser
// page without a loader thread decodes a large background over several frames). Each Step feeds the next part
// of the file to the decoder, until about the asked number of pixels came out. Only the files whose pixels come out as LoadPngFile gives them are taken: 8-bit
// (or palette) and without colour-space chunks that LoadPngFile would convert by; for any other file, and for a
// file that cannot be read, the decoder ends without an image and the caller decodes it whole (LoadPngFile
// then reports any fault in its usual words).
class PngSliceDecoder {
public:
    explicit PngSliceDecoder(const std::string& path);
    ~PngSliceDecoder();
    PngSliceDecoder(const PngSliceDecoder&) = delete;
    PngSliceDecoder& operator=(const PngSliceDecoder&) = delete;

    // Decodes about `pixels` more of the picture (whole rows; at least one piece of the file). True once
    // finished, with or without an image.
    bool Step(uint64_t pixels);
    bool Finished() const { return m_Finished; }
    // The decoded picture once finished; none when the file is not one this decoder takes or is damaged.
    std::optional<Image> Take();

    // What one Step of the browser's loader decodes: an eighth of a 1920x1080 background.
    static constexpr uint64_t STEP_PIXELS = 256 * 1024;

    struct State; // libpng's reader, behind the callbacks

private:
    void Fail();

    static constexpr size_t FEED_BYTES = 1024; // at most about 1 MB of pixels from one piece (zlib's ratio)

    std::vector<uint8_t> m_File;
    size_t m_Fed = 0;
    bool m_Finished = false;
    std::unique_ptr<State> m_State;
};

} // namespace Engine
