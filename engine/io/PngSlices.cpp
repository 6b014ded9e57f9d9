#include "engine/io/PngSlices.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include <png.h>

#include "engine/io/SafeFile.h"

namespace Engine {

struct PngSliceDecoder::State {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Image image;
    uint64_t rowsOut = 0; // rows decoded so far
    bool done = false;
};

namespace {
using State = PngSliceDecoder::State;

// The same bounds as LoadPngFile's defaults: a larger file goes the whole way, where it is refused in words.
constexpr png_uint_32 MAX_DIMENSION = 8192;
constexpr uint64_t MAX_PIXELS = uint64_t{64} * 1024 * 1024;
// The gammas (x 100000) that libpng's reader takes for sRGB's own.
constexpr png_fixed_point SRGB_GAMMA_LOW = 44999, SRGB_GAMMA_HIGH = 45999;

// Faults end the decode without a word: the caller decodes the file whole and reports them.
[[noreturn]] void Refuse(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Quiet(png_structp, png_const_charp) {}

void OnHeader(png_structp png, png_infop info) {
    auto* state = static_cast<State*>(png_get_progressive_ptr(png));
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    // LoadPngFile's reader converts 16-bit samples and a gamma other than sRGB's (an sRGB chunk states
    // 0.45455) to sRGB; interlaced rows come in passes.
    png_fixed_point gamma = SRGB_GAMMA_LOW; // none stated: sRGB
    if (png_get_valid(png, info, PNG_INFO_gAMA)) png_get_gAMA_fixed(png, info, &gamma);
    const bool srgb = gamma >= SRGB_GAMMA_LOW && gamma <= SRGB_GAMMA_HIGH;
    const bool plain =
        depth <= 8 && interlace == PNG_INTERLACE_NONE && srgb && !png_get_valid(png, info, PNG_INFO_iCCP);
    if (!plain || width > MAX_DIMENSION || height > MAX_DIMENSION || static_cast<uint64_t>(width) * height > MAX_PIXELS)
        png_longjmp(png, 1);
    png_set_expand(png); // palette and small grey to 8-bit, a transparent colour to alpha
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_longjmp(png, 1);
    state->image = Image(static_cast<int>(width), static_cast<int>(height), PixelFormat::RGBA8);
}

void OnRow(png_structp png, png_bytep row, png_uint_32 number, int) {
    auto* state = static_cast<State*>(png_get_progressive_ptr(png));
    const size_t rowBytes = static_cast<size_t>(state->image.Width()) * 4;
    if (!row || number >= static_cast<png_uint_32>(state->image.Height())) return;
    std::memcpy(state->image.Bytes().data() + rowBytes * number, row, rowBytes);
    ++state->rowsOut;
}

void OnEnd(png_structp png, png_infop) { static_cast<State*>(png_get_progressive_ptr(png))->done = true; }

// Kept apart from anything with a destructor: a fault jumps back to the setjmp here.
bool Feed(State& state, uint8_t* bytes, size_t count) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_process_data(state.png, state.info, bytes, count);
    return true;
}
} // namespace

PngSliceDecoder::PngSliceDecoder(const std::string& path) : m_State(std::make_unique<State>()) {
    auto bytes = ReadWholeFile(path, nullptr);
    State& state = *m_State;
    if (bytes) m_File = std::move(*bytes);
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Refuse, Quiet);
    if (state.png) state.info = png_create_info_struct(state.png);
    if (m_File.empty() || !state.png || !state.info) {
        Fail();
        return;
    }
    png_set_progressive_read_fn(state.png, &state, OnHeader, OnRow, OnEnd);
}

PngSliceDecoder::~PngSliceDecoder() {
    if (m_State->png) png_destroy_read_struct(&m_State->png, m_State->info ? &m_State->info : nullptr, nullptr);
}

void PngSliceDecoder::Fail() {
    m_Finished = true;
    m_State->image = Image();
    m_State->done = false;
}

bool PngSliceDecoder::Step(uint64_t pixels) {
    if (m_Finished) return true;
    State& state = *m_State;
    const uint64_t rowsBefore = state.rowsOut;
    // The file goes in small pieces, so that a well-compressed picture cannot give far more than asked.
    while (!m_Finished) {
        const size_t count = std::min(FEED_BYTES, m_File.size() - m_Fed);
        if (!Feed(state, m_File.data() + m_Fed, count)) {
            Fail();
            break;
        }
        m_Fed += count;
        if (state.done)
            m_Finished = true;
        else if (m_Fed == m_File.size())
            Fail(); // cut short
        if ((state.rowsOut - rowsBefore) * static_cast<uint64_t>(state.image.Width()) >= std::max<uint64_t>(pixels, 1))
            break;
    }
    return m_Finished;
}

std::optional<Image> PngSliceDecoder::Take() {
    if (!m_Finished || !m_State->done || m_State->image.Empty()) return std::nullopt;
    m_State->done = false;
    return std::move(m_State->image);
}

} // namespace Engine
