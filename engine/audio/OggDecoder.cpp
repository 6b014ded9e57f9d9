#include "engine/audio/OggDecoder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {
namespace {

constexpr size_t PAGE_HEADER_BYTES = 27;
constexpr uint8_t END_OF_STREAM = 0x04;
// Frames asked of the decoder per call (its count is an int of samples).
constexpr size_t FRAMES_PER_CALL = size_t{1} << 16;

uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t U64(const uint8_t* p) { return static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32); }

// The Ogg page checksum: CRC-32 with the polynomial 0x04C11DB7, not reflected, starting from zero.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

uint32_t PageCrc(const uint8_t* page, size_t size) {
    const auto& table = CrcTable();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i]; // the checksum field counts as zero
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Walks every page; on success *lastGranule is the last page's sample position (the stream's length in frames).
bool CheckPages(std::span<const uint8_t> bytes, uint64_t* lastGranule, std::string* error) {
    const uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    if (size < 4 || std::memcmp(data, "OggS", 4) != 0) return Fail(error, "it is not an Ogg file");
    size_t at = 0;
    int page = 0;
    uint32_t serial = 0;
    uint8_t flags = 0;
    const std::string ofSize = " of " + std::to_string(size);
    while (at < size) {
        if (flags & END_OF_STREAM)
            return Fail(error, "it has " + std::to_string(size - at) + " bytes after the end of its stream");
        ++page;
        const std::string where = "page " + std::to_string(page) + " (byte " + std::to_string(at) + ofSize + ")";
        if (size - at < PAGE_HEADER_BYTES) return Fail(error, "it is cut off in the header of " + where);
        const uint8_t* header = data + at;
        if (std::memcmp(header, "OggS", 4) != 0) return Fail(error, where + " does not start with OggS");
        if (header[4] != 0) return Fail(error, where + " has an unknown version " + std::to_string(header[4]));
        const size_t segments = header[26];
        if (size - at - PAGE_HEADER_BYTES < segments) return Fail(error, "it is cut off in the header of " + where);
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += header[PAGE_HEADER_BYTES + i];
        const size_t pageBytes = PAGE_HEADER_BYTES + segments + body;
        if (size - at < pageBytes) return Fail(error, "it is cut off in " + where);
        if (PageCrc(header, pageBytes) != U32(header + 22)) return Fail(error, where + " fails its checksum");
        if (page == 1)
            serial = U32(header + 14);
        else if (U32(header + 14) != serial)
            return Fail(error, where + " belongs to a second stream");
        flags = header[5];
        const uint64_t granule = U64(header + 6);
        if (granule != UINT64_MAX) *lastGranule = granule; // all ones: no packet ends on this page
        at += pageBytes;
    }
    if (!(flags & END_OF_STREAM))
        return Fail(error, "it is cut off: its last page (" + std::to_string(page) + ") does not end the stream");
    return true;
}

// The stream's second packet, the comment header, gathered from the page segments (pages only as far as
// their structure holds: this runs without the page checks too). False when the pages end before it does
// or it is longer than `cap`.
bool CommentPacket(std::span<const uint8_t> bytes, size_t cap, std::vector<uint8_t>& packet) {
    size_t at = 0;
    int index = 0; // of the packet the next segment belongs to
    while (at + PAGE_HEADER_BYTES <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
        const uint8_t* header = bytes.data() + at;
        const size_t segments = header[26];
        if (bytes.size() - at - PAGE_HEADER_BYTES < segments) return false;
        size_t body = at + PAGE_HEADER_BYTES + segments;
        for (size_t i = 0; i < segments; ++i) {
            const size_t length = header[PAGE_HEADER_BYTES + i];
            if (bytes.size() - body < length) return false;
            if (index == 1) {
                if (packet.size() + length > cap) return false;
                packet.insert(packet.end(), bytes.data() + body, bytes.data() + body + length);
            }
            body += length;
            if (length < 255 && ++index == 2) return true; // a segment under 255 bytes ends its packet
        }
        at = body;
    }
    return false;
}

// stb_vorbis trusts the comment count: when its list cannot be allocated it then reads through a null
// pointer while cleaning up. A count that the packet's own bytes cannot hold (each comment takes at least
// its four length bytes) is refused before the decoder sees it.
bool CheckComments(const std::vector<uint8_t>& packet, std::string* error) {
    const auto fail = [&] { return Fail(error, "its comment header is damaged"); };
    if (packet.size() < 7 + 4 || packet[0] != 3 || std::memcmp(packet.data() + 1, "vorbis", 6) != 0) return fail();
    size_t at = 7;
    const auto skipLengthAndBytes = [&] {
        if (packet.size() - at < 4) return false;
        const size_t length = U32(packet.data() + at);
        at += 4;
        if (packet.size() - at < length) return false;
        at += length;
        return true;
    };
    if (!skipLengthAndBytes() || packet.size() - at < 4) return fail(); // the vendor string
    const size_t count = U32(packet.data() + at);
    at += 4;
    if (count > (packet.size() - at) / 4) return fail();
    for (size_t i = 0; i < count; ++i)
        if (!skipLengthAndBytes()) return fail();
    return true;
}

std::string DecoderError(int code) {
    switch (code) {
    case VORBIS_outofmem: return "the decoder ran out of memory";
    case VORBIS_feature_not_supported: return "it uses a Vorbis feature the decoder lacks (floor type 0)";
    case VORBIS_too_many_channels: return "it has too many channels";
    case VORBIS_unexpected_eof: return "its stream ends early";
    case VORBIS_invalid_setup: return "its Vorbis setup header is invalid";
    case VORBIS_invalid_stream: return "its Vorbis stream is invalid";
    case VORBIS_invalid_first_page: return "its first page does not start a Vorbis stream";
    case VORBIS_bad_packet_type: return "it is not a Vorbis stream";
    case VORBIS_ogg_skeleton_not_supported: return "it holds an Ogg skeleton stream";
    default: return "it is not a valid Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
    }
}

} // namespace

// The decoder's memory. stb_vorbis takes every allocation (its state, the codebooks, the scratch space of a
// frame) from a block we give it, so nothing it leaves behind on a damaged file is lost when the block goes,
// a huge codebook claim fails as "out of memory" instead of asking the system, and frames do not use the
// stack (alloca) as they would otherwise. The block starts at what our files need and grows up to the cap.
// The comment header is read into the block first: it gets room for four times its size (the list of
// comments, their text and copies' rounding), so that part never runs out.
constexpr size_t FIRST_DECODER_BYTES = size_t{256} * 1024;
constexpr size_t MAX_DECODER_BYTES = size_t{64} * 1024 * 1024;
constexpr size_t MAX_COMMENT_BYTES = size_t{4} * 1024 * 1024;

struct OggDecoding::Stream {
    std::vector<char> memory;
    stb_vorbis* vorbis = nullptr;
    PcmData pcm;
    ~Stream() { Close(); }
    void Close() {
        if (vorbis) stb_vorbis_close(vorbis);
        vorbis = nullptr;
        memory = {};
    }
};

OggDecoding::OggDecoding(std::unique_ptr<Stream> stream) : m_Stream(std::move(stream)) {}
OggDecoding::~OggDecoding() = default;

std::unique_ptr<OggDecoding> OggDecoding::Open(std::span<const uint8_t> bytes, std::string* error, bool checkPages) {
    uint64_t frames = 0;
    if (checkPages && !CheckPages(bytes, &frames, error)) return nullptr;
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        Fail(error, "it is too large");
        return nullptr;
    }
    std::vector<uint8_t> comments;
    if (!CommentPacket(bytes, MAX_COMMENT_BYTES, comments)) {
        Fail(error, "its comment header is missing, cut off or larger than 4 MB");
        return nullptr;
    }
    if (!CheckComments(comments, error)) return nullptr;
    auto stream = std::make_unique<Stream>();
    int code = VORBIS_outofmem;
    for (size_t size = FIRST_DECODER_BYTES + 4 * comments.size();
         !stream->vorbis && code == VORBIS_outofmem && size <= MAX_DECODER_BYTES; size *= 4) {
        stream->memory.assign(size, 0);
        const stb_vorbis_alloc block{stream->memory.data(), static_cast<int>(size)};
        stream->vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, &block);
    }
    if (!stream->vorbis) {
        Fail(error, DecoderError(code));
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(stream->vorbis);
    if (info.sample_rate < PcmData::MIN_RATE || info.sample_rate > PcmData::MAX_RATE) {
        Fail(error, "its sample rate " + std::to_string(info.sample_rate) + " Hz is out of range");
        return nullptr;
    }
    if (info.channels < 1) {
        Fail(error, "it has no channels");
        return nullptr;
    }
    stream->pcm.sampleRate = static_cast<int>(info.sample_rate);
    stream->pcm.channels = std::min(info.channels, 2);
    // The length the last page gives saves growing the buffer as the samples come; it is only a hint.
    stream->pcm.samples.reserve(static_cast<size_t>(std::min<uint64_t>(frames, MAX_FRAMES)) *
                                static_cast<size_t>(stream->pcm.channels));
    return std::unique_ptr<OggDecoding>(new OggDecoding(std::move(stream)));
}

OggDecoding::Progress OggDecoding::Step(size_t frames, std::string* error) {
    Stream& s = *m_Stream;
    if (!s.vorbis) return s.pcm.samples.empty() ? Progress::Failed : Progress::Done;
    const size_t channels = static_cast<size_t>(s.pcm.channels);
    while (frames > 0) {
        const size_t have = s.pcm.samples.size() / channels;
        const size_t ask = std::min({frames, FRAMES_PER_CALL, MAX_FRAMES + 1 - have});
        s.pcm.samples.resize((have + ask) * channels);
        const int got = stb_vorbis_get_samples_short_interleaved(
            s.vorbis, s.pcm.channels, s.pcm.samples.data() + have * channels, static_cast<int>(ask * channels));
        s.pcm.samples.resize((have + static_cast<size_t>(std::max(got, 0))) * channels);
        if (got <= 0) {
            const int code = stb_vorbis_get_error(s.vorbis);
            s.Close();
            if (code != VORBIS__no_error && code != VORBIS_need_more_data) {
                s.pcm.samples.clear();
                Fail(error, DecoderError(code));
                return Progress::Failed;
            }
            if (s.pcm.samples.empty()) {
                Fail(error, "it holds no samples");
                return Progress::Failed;
            }
            return Progress::Done;
        }
        if (have + static_cast<size_t>(got) > MAX_FRAMES) {
            s.Close();
            s.pcm.samples.clear();
            Fail(error, "it lasts longer than " + std::to_string(MAX_FRAMES / 48000 / 60) + " minutes");
            return Progress::Failed;
        }
        frames -= static_cast<size_t>(got);
    }
    return Progress::More;
}

PcmData OggDecoding::Take() { return std::move(m_Stream->pcm); }

std::optional<PcmData> DecodeOgg(std::span<const uint8_t> bytes, std::string* error) {
    auto decoding = OggDecoding::Open(bytes, error);
    if (!decoding) return std::nullopt;
    if (decoding->Step(SIZE_MAX, error) != OggDecoding::Progress::Done) return std::nullopt;
    return decoding->Take();
}

} // namespace Engine
