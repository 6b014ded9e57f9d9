#include "engine/texpaint/DabBlend.h"

#include <algorithm>

#include "engine/texpaint/BrushDab.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__) && !defined(MOONCAP_TEXPAINT_SCALAR)
#include <immintrin.h>
#define MOONCAP_TEXPAINT_X86 1
#endif

namespace Engine::TexPaint {

namespace {

// x / 255 rounded to the nearest, exact for 0 <= x <= 255 x 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Inlined into each vector kernel too, so their tails run in the kernel's own instruction encoding.
[[gnu::always_inline]] inline void BrushBytes(uint8_t* picture, const uint8_t* colour, const uint8_t* keep,
                                              size_t count) {
    for (size_t i = 0; i < count; ++i)
        picture[i] = static_cast<uint8_t>(colour[i] + Div255(uint32_t{picture[i]} * keep[i]));
}

[[gnu::always_inline]] inline void EraseBytes(uint8_t* picture, const uint8_t* source, const uint8_t* keep,
                                              size_t count) {
    for (size_t i = 0; i < count; ++i)
        picture[i] =
            static_cast<uint8_t>(Div255(uint32_t{picture[i]} * keep[i] + uint32_t{source[i]} * (255u - keep[i])));
}

// The bytes of placement row r that change something: false when none do. Plain code, inlined into every
// kernel's loop.
struct RowBytes {
    size_t pictureAt, dabAt, count;
};
[[gnu::always_inline]] inline bool RowOf(const BrushDab& dab, const DabPlacement& p, int r, RowBytes& out) {
    const int dabRow = p.dabRow0 + r;
    const int first = std::max(dab.RowFirst(dabRow), p.clipFirst);
    const int end = std::min(dab.RowEnd(dabRow), p.clipEnd);
    if (first >= end) return false;
    out = {static_cast<size_t>(p.left + first) * 4, static_cast<size_t>(first) * 4,
           static_cast<size_t>(end - first) * 4};
    return true;
}

[[maybe_unused]] void BrushDabBytes(const BrushDab& dab, const DabPlacement& p) {
    RowBytes b{};
    for (int r = 0; r < p.rows; ++r)
        if (RowOf(dab, p, r, b))
            BrushBytes(p.pictureRow + static_cast<size_t>(r) * p.pitch + b.pictureAt,
                       dab.ColourRow(p.dabRow0 + r) + b.dabAt, dab.KeepRow(p.dabRow0 + r) + b.dabAt, b.count);
}

[[maybe_unused]] void EraseDabBytes(const BrushDab& dab, const DabPlacement& p) {
    RowBytes b{};
    for (int r = 0; r < p.rows; ++r)
        if (RowOf(dab, p, r, b)) {
            const size_t row = static_cast<size_t>(r) * p.pitch;
            EraseBytes(p.pictureRow + row + b.pictureAt, p.sourceRow + row + b.pictureAt,
                       dab.KeepRow(p.dabRow0 + r) + b.dabAt, b.count);
        }
}

#if MOONCAP_TEXPAINT_X86
// The same rounding as Div255 in 16-bit lanes: with t = x + 128, (t + (t >> 8)) >> 8 equals (t x 257) >> 16,
// the high half of one multiply. Bytes are widened to words in two halves (within each 128-bit lane, which
// the narrowing pack undoes in the same order). The brush's colour never exceeds the dab's alpha, so its
// byte sum cannot overflow.

inline __m128i Div255x8(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

[[gnu::always_inline]] inline void BrushSse2(uint8_t* picture, const uint8_t* colour, const uint8_t* keep,
                                             size_t count) {
    const __m128i zero = _mm_setzero_si128();
    size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + i));
        const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep + i));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colour + i));
        const __m128i low = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(k, zero)));
        const __m128i high = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(k, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(picture + i), _mm_add_epi8(_mm_packus_epi16(low, high), c));
    }
    BrushBytes(picture + i, colour + i, keep + i, count - i);
}

// Erase as 255 x source + (picture - source) x keep, which equals picture x keep + source x (255 - keep) and
// lies in 0..65025: worked out modulo 2^16 in 16-bit lanes it is exact, with one multiply instead of two.
[[gnu::always_inline]] inline __m128i EraseWords(__m128i p, __m128i s, __m128i k) {
    return _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(p, s), k), _mm_sub_epi16(_mm_slli_epi16(s, 8), s));
}

[[gnu::always_inline]] inline void EraseSse2(uint8_t* picture, const uint8_t* source, const uint8_t* keep,
                                             size_t count) {
    const __m128i zero = _mm_setzero_si128();
    size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + i));
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep + i));
        const __m128i low =
            Div255x8(EraseWords(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(k, zero)));
        const __m128i high =
            Div255x8(EraseWords(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(k, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(picture + i), _mm_packus_epi16(low, high));
    }
    EraseBytes(picture + i, source + i, keep + i, count - i);
}

// Twice as wide where the processor has AVX2 (chosen at run time, so the program runs on any x86-64).
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline void BrushAvx2Row(uint8_t* picture, const uint8_t* colour,
                                                                                const uint8_t* keep, size_t count) {
    const __m256i zero = _mm256_setzero_si256();
    size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(picture + i));
        const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(keep + i));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colour + i));
        const __m256i low = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(k, zero)));
        const __m256i high =
            Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(k, zero)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(picture + i),
                            _mm256_add_epi8(_mm256_packus_epi16(low, high), c));
    }
    BrushSse2(picture + i, colour + i, keep + i, count - i);
}

// Erase with one multiply-add of byte pairs per word: maddubs(keep, picture; 255 - keep, source) gives
// keep x picture + (255 - keep) x source. Its second operand is signed, so both pictures are read as bytes
// minus 128 (a flip of the top bit); the sum is then the blend minus 128 x 255, in -32640..32385, which never
// saturates, and adding 32768 (a flip of the top bit again) gives the blend plus the 128 that Div255 adds.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i EraseHalf16(__m256i weights, __m256i pixels) {
    return _mm256_mulhi_epu16(
        _mm256_xor_si256(_mm256_maddubs_epi16(weights, pixels), _mm256_set1_epi16(static_cast<short>(0x8000))),
        _mm256_set1_epi16(257));
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m128i EraseHalf8(__m128i weights, __m128i pixels) {
    return _mm_mulhi_epu16(
        _mm_xor_si128(_mm_maddubs_epi16(weights, pixels), _mm_set1_epi16(static_cast<short>(0x8000))),
        _mm_set1_epi16(257));
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline void EraseAvx2Row(uint8_t* picture, const uint8_t* source,
                                                                                const uint8_t* keep, size_t count) {
    const __m256i flip = _mm256_set1_epi8(static_cast<char>(0x80));
    const __m256i ones = _mm256_set1_epi8(static_cast<char>(0xFF));
    size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i p = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(picture + i)), flip);
        const __m256i s = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)), flip);
        const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(keep + i));
        const __m256i back = _mm256_xor_si256(k, ones); // 255 - keep
        const __m256i low = EraseHalf16(_mm256_unpacklo_epi8(k, back), _mm256_unpacklo_epi8(p, s));
        const __m256i high = EraseHalf16(_mm256_unpackhi_epi8(k, back), _mm256_unpackhi_epi8(p, s));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(picture + i), _mm256_packus_epi16(low, high));
    }
    for (; i + 16 <= count; i += 16) {
        const __m128i flip8 = _mm256_castsi256_si128(flip);
        const __m128i p = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + i)), flip8);
        const __m128i s = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i)), flip8);
        const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep + i));
        const __m128i back = _mm_xor_si128(k, _mm256_castsi256_si128(ones));
        const __m128i low = EraseHalf8(_mm_unpacklo_epi8(k, back), _mm_unpacklo_epi8(p, s));
        const __m128i high = EraseHalf8(_mm_unpackhi_epi8(k, back), _mm_unpackhi_epi8(p, s));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(picture + i), _mm_packus_epi16(low, high));
    }
    EraseBytes(picture + i, source + i, keep + i, count - i);
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline void Erase32(uint8_t* picture, const uint8_t* source,
                                                                           const uint8_t* keep) {
    const __m256i flip = _mm256_set1_epi8(static_cast<char>(0x80));
    const __m256i p = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(picture)), flip);
    const __m256i s = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source)), flip);
    const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(keep));
    const __m256i back = _mm256_xor_si256(k, _mm256_set1_epi8(static_cast<char>(0xFF)));
    const __m256i low = EraseHalf16(_mm256_unpacklo_epi8(k, back), _mm256_unpacklo_epi8(p, s));
    const __m256i high = EraseHalf16(_mm256_unpackhi_epi8(k, back), _mm256_unpackhi_epi8(p, s));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(picture), _mm256_packus_epi16(low, high));
}

__attribute__((target("avx2"))) void BrushAvx2(uint8_t* picture, const uint8_t* colour, const uint8_t* keep,
                                               size_t count) {
    BrushAvx2Row(picture, colour, keep, count);
    _mm256_zeroupper();
}
__attribute__((target("avx2"))) void EraseAvx2(uint8_t* picture, const uint8_t* source, const uint8_t* keep,
                                               size_t count) {
    EraseAvx2Row(picture, source, keep, count);
    _mm256_zeroupper();
}

__attribute__((target("avx2"))) void BrushDabAvx2(const BrushDab& dab, const DabPlacement& p) {
    RowBytes b{};
    for (int r = 0; r < p.rows; ++r)
        if (RowOf(dab, p, r, b))
            BrushAvx2Row(p.pictureRow + static_cast<size_t>(r) * p.pitch + b.pictureAt,
                         dab.ColourRow(p.dabRow0 + r) + b.dabAt, dab.KeepRow(p.dabRow0 + r) + b.dabAt, b.count);
    _mm256_zeroupper();
}

// The bytes of one row of an erasing dab: `count` 0 for a row that changes nothing.
struct EraseRow {
    uint8_t* picture;
    const uint8_t* source;
    const uint8_t* keep;
    size_t count;
};

// Everything the row loop needs is read before it: the picture's byte stores could alias it, and the compiler
// would read it again for every row. Rows go two at a time, their 32-byte steps interleaved, so that the loads
// of both rows are under way at once.
__attribute__((target("avx2"))) void EraseDabAvx2(const BrushDab& dab, const DabPlacement& p) {
    const size_t pitch = p.pitch;
    const size_t keepPitch = static_cast<size_t>(dab.Width()) * 4;
    const int clipFirst = p.clipFirst, clipEnd = p.clipEnd, rows = p.rows;
    uint8_t* const picture = p.pictureRow + static_cast<size_t>(p.left) * 4;
    const uint8_t* const source = p.sourceRow + static_cast<size_t>(p.left) * 4;
    const uint8_t* const keep = dab.KeepRow(p.dabRow0);
    const std::pair<int, int>* const spans = dab.RowSpans() + p.dabRow0;
    const auto rowAt = [&](int r) {
        const int first = std::max(spans[r].first, clipFirst), end = std::min(spans[r].second, clipEnd);
        const size_t at = static_cast<size_t>(r) * pitch + static_cast<size_t>(first) * 4;
        return EraseRow{picture + at, source + at,
                        keep + static_cast<size_t>(r) * keepPitch + static_cast<size_t>(first) * 4,
                        first < end ? static_cast<size_t>(end - first) * 4 : 0};
    };
    int r = 0;
    for (; r + 2 <= rows; r += 2) {
        const EraseRow a = rowAt(r), b = rowAt(r + 1);
        size_t i = 0;
        for (; i + 32 <= a.count && i + 32 <= b.count; i += 32) {
            Erase32(a.picture + i, a.source + i, a.keep + i);
            Erase32(b.picture + i, b.source + i, b.keep + i);
        }
        if (i < a.count) EraseAvx2Row(a.picture + i, a.source + i, a.keep + i, a.count - i);
        if (i < b.count) EraseAvx2Row(b.picture + i, b.source + i, b.keep + i, b.count - i);
    }
    if (r < rows) {
        const EraseRow a = rowAt(r);
        if (a.count > 0) EraseAvx2Row(a.picture, a.source, a.keep, a.count);
    }
    _mm256_zeroupper();
}

void BrushDabSse2(const BrushDab& dab, const DabPlacement& p) {
    RowBytes b{};
    for (int r = 0; r < p.rows; ++r)
        if (RowOf(dab, p, r, b))
            BrushSse2(p.pictureRow + static_cast<size_t>(r) * p.pitch + b.pictureAt,
                      dab.ColourRow(p.dabRow0 + r) + b.dabAt, dab.KeepRow(p.dabRow0 + r) + b.dabAt, b.count);
}

void EraseDabSse2(const BrushDab& dab, const DabPlacement& p) {
    RowBytes b{};
    for (int r = 0; r < p.rows; ++r)
        if (RowOf(dab, p, r, b)) {
            const size_t row = static_cast<size_t>(r) * p.pitch;
            EraseSse2(p.pictureRow + row + b.pictureAt, p.sourceRow + row + b.pictureAt,
                      dab.KeepRow(p.dabRow0 + r) + b.dabAt, b.count);
        }
}

// Plain SSE2 (every x86-64 has it) where AVX2 is missing.
void BrushSse2Only(uint8_t* picture, const uint8_t* colour, const uint8_t* keep, size_t count) {
    BrushSse2(picture, colour, keep, count);
}
void EraseSse2Only(uint8_t* picture, const uint8_t* source, const uint8_t* keep, size_t count) {
    EraseSse2(picture, source, keep, count);
}

using RowKernel = void (*)(uint8_t*, const uint8_t*, const uint8_t*, size_t);
const bool HAS_AVX2 = __builtin_cpu_supports("avx2");
const RowKernel BRUSH = HAS_AVX2 ? BrushAvx2 : BrushSse2Only;
const RowKernel ERASE = HAS_AVX2 ? EraseAvx2 : EraseSse2Only;
using DabKernel = void (*)(const BrushDab&, const DabPlacement&);
const DabKernel BRUSH_DAB = HAS_AVX2 ? BrushDabAvx2 : BrushDabSse2;
const DabKernel ERASE_DAB = HAS_AVX2 ? EraseDabAvx2 : EraseDabSse2;
#else
constexpr auto BRUSH = BrushBytes;
constexpr auto ERASE = EraseBytes;
constexpr auto BRUSH_DAB = BrushDabBytes;
constexpr auto ERASE_DAB = EraseDabBytes;
#endif

} // namespace

void BlendBrushRow(uint8_t* picture, const uint8_t* colour, const uint8_t* keep, size_t count) {
    BRUSH(picture, colour, keep, count);
}

void BlendEraseRow(uint8_t* picture, const uint8_t* source, const uint8_t* keep, size_t count) {
    ERASE(picture, source, keep, count);
}

void BlendDab(const BrushDab& dab, const DabPlacement& placement) {
    if (dab.Erases())
        ERASE_DAB(dab, placement);
    else
        BRUSH_DAB(dab, placement);
}

} // namespace Engine::TexPaint
