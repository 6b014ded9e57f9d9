#include "engine/render/SoftwareTexelRow.h"

#include <algorithm>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__)
#include <immintrin.h>
#define MOONCAP_TEXEL_ROW_X86 1
#endif

namespace Engine::SoftwareFill {

namespace {

inline uint32_t TexelAt(const Texels& texels, int32_t u, int32_t v) {
    const int tx = std::clamp(u >> 16, 0, texels.width - 1), ty = std::clamp(v >> 16, 0, texels.height - 1);
    uint32_t texel;
    std::memcpy(
        &texel,
        texels.bytes + (static_cast<size_t>(ty) * static_cast<size_t>(texels.width) + static_cast<size_t>(tx)) * 4, 4);
    return texel;
}

// One tinted texel over a pixel, rounded as the triangle filler's general path rounds: the texel times the
// tint, then source and surface each weighted and rounded on their own. Texel and tint in the surface's byte
// order.
inline void BlendTintedPixel(uint32_t* out, uint32_t texel, uint32_t tint, bool targetAlpha) {
    if ((texel >> 24) == 0) return;
    uint32_t s[4], d[4];
    const uint32_t pixel = *out;
    for (int c = 0; c < 4; ++c) {
        s[c] = Mul255((texel >> (8 * c)) & 0xFFu, (tint >> (8 * c)) & 0xFFu);
        d[c] = (pixel >> (8 * c)) & 0xFFu;
    }
    const uint32_t a = s[3], keep = 255 - a;
    if (a == 0) return;
    uint32_t result = 0;
    for (int c = 0; c < 3; ++c) result |= (Mul255(s[c], a) + Mul255(d[c], keep)) << (8 * c);
    result |= (targetAlpha ? a + Mul255(d[3], keep) : d[3]) << 24;
    *out = result;
}

// The next pixel's position; wrapping like the vector lanes do, never overflowing.
inline void Advance(TexelStep& s) {
    s.u = static_cast<int32_t>(static_cast<uint32_t>(s.u) + static_cast<uint32_t>(s.du));
    s.v = static_cast<int32_t>(static_cast<uint32_t>(s.v) + static_cast<uint32_t>(s.dv));
}

void BlendTexelRowScalar(uint32_t* out, int count, const Texels& texels, TexelStep s, bool swapRedBlue,
                         bool targetAlpha, uint32_t tint) {
    if (tint == 0xFFFFFFFFu) {
        for (int i = 0; i < count; ++i, Advance(s))
            BlendPixel(out + i, TexelAt(texels, s.u, s.v), swapRedBlue, targetAlpha);
        return;
    }
    if (swapRedBlue) tint = SwapRedBlue(tint);
    for (int i = 0; i < count; ++i, Advance(s)) {
        const uint32_t texel = TexelAt(texels, s.u, s.v);
        BlendTintedPixel(out + i, swapRedBlue ? SwapRedBlue(texel) : texel, tint, targetAlpha);
    }
}

#ifdef MOONCAP_TEXEL_ROW_X86
// Eight pixels at a time: eight texels gathered and blended all eight at once, without branches on their
// alpha (a row's runs of opaque, soft and transparent texels change too often to predict). The word
// arithmetic gives every lane exactly what the scalar path gives it: a transparent texel leaves the pixel,
// an opaque one replaces it.

// x / 255 rounded, as Mul255 divides; x at most 255 x 255.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i Div255Words(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// Words s a + d (255 - a) (at most 65025) divided by 255 once, as the untinted scalar path does.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i BlendWords(__m256i s, __m256i d, __m256i a) {
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    return Div255Words(_mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, keep)));
}

// Untinted texels (bytes in the surface's order) over pixels. The alpha word multiplies 255 instead of the
// texel's alpha, so it becomes a + d_alpha (255 - a) / 255 as in the scalar path.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i Blend8(__m256i texel, __m256i d,
                                                                             bool targetAlpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaByte = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    // Each pixel's alpha byte spread to its four words: pixels 0, 1 (low) and 2, 3 (high) of each 128-bit half.
    const __m256i spreadLow = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1, 3,
                                               -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i spreadHigh = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11, -1,
                                                11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    const __m256i source = _mm256_or_si256(texel, alphaByte);
    const __m256i low = BlendWords(_mm256_unpacklo_epi8(source, zero), _mm256_unpacklo_epi8(d, zero),
                                   _mm256_shuffle_epi8(texel, spreadLow));
    const __m256i high = BlendWords(_mm256_unpackhi_epi8(source, zero), _mm256_unpackhi_epi8(d, zero),
                                    _mm256_shuffle_epi8(texel, spreadHigh));
    const __m256i result = _mm256_packus_epi16(low, high);
    if (targetAlpha) return result;
    return _mm256_or_si256(_mm256_andnot_si256(alphaByte, result), _mm256_and_si256(d, alphaByte));
}

// Two tinted pixels' words: the texel times the tint, then Mul255(s, a) + Mul255(d, 255 - a) per colour
// word and a + Mul255(d_alpha, 255 - a) for alpha (its source word set to 255).
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i TintedWords(__m256i t, __m256i d, __m256i tint) {
    const __m256i s = Div255Words(_mm256_mullo_epi16(t, tint));
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    const __m256i source = _mm256_blend_epi16(s, _mm256_set1_epi16(255), 0x88);
    return _mm256_add_epi16(Div255Words(_mm256_mullo_epi16(source, a)), Div255Words(_mm256_mullo_epi16(d, keep)));
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i BlendTinted8(__m256i texel, __m256i d,
                                                                                   __m256i tint, bool targetAlpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaByte = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i low = TintedWords(_mm256_unpacklo_epi8(texel, zero), _mm256_unpacklo_epi8(d, zero), tint);
    const __m256i high = TintedWords(_mm256_unpackhi_epi8(texel, zero), _mm256_unpackhi_epi8(d, zero), tint);
    const __m256i result = _mm256_packus_epi16(low, high);
    if (targetAlpha) return result;
    return _mm256_or_si256(_mm256_andnot_si256(alphaByte, result), _mm256_and_si256(d, alphaByte));
}

template <bool Tinted>
[[gnu::always_inline]] __attribute__((target("avx2"))) inline void
BlendRowAvx2(uint32_t* out, int count, const Texels& texels, TexelStep s, bool swapRedBlue, bool targetAlpha,
             uint32_t tint) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(s.u), _mm256_mullo_epi32(_mm256_set1_epi32(s.du), lanes));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(s.v), _mm256_mullo_epi32(_mm256_set1_epi32(s.dv), lanes));
    const __m256i stepU = _mm256_set1_epi32(s.du * 8), stepV = _mm256_set1_epi32(s.dv * 8);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i maxU = _mm256_set1_epi32(texels.width - 1), maxV = _mm256_set1_epi32(texels.height - 1);
    const __m256i width = _mm256_set1_epi32(texels.width);
    // Bytes R, G, B, A -> B, G, R, A in every pixel.
    const __m256i swap = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4, 7,
                                          10, 9, 8, 11, 14, 13, 12, 15);
    // The tint's four channels as the words of two pixels, in the surface's byte order.
    const uint32_t surfaceTint = swapRedBlue ? SwapRedBlue(tint) : tint;
    const __m256i tintWords = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(surfaceTint)), zero);
    const auto* bytes = reinterpret_cast<const int*>(texels.bytes);
    for (int i = 0; i < count; i += 8) {
        // The last group of a row may be short: its missing lanes write no pixel (they read a texel of the
        // picture: every position is clamped to it).
        const int lanesLeft = std::min(count - i, 8);
        const __m256i tx = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(u, 16), zero), maxU);
        const __m256i ty = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(v, 16), zero), maxV);
        u = _mm256_add_epi32(u, stepU), v = _mm256_add_epi32(v, stepV);
        const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(ty, width), tx);
        // Eight plain loads rather than the gather instruction: on the processors measured (AMD Zen 3) the
        // gather is microcoded and the frame's rigs took about a tenth longer with it.
        alignas(32) int at8[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at8), index);
        __m256i texel = _mm256_setr_epi32(bytes[at8[0]], bytes[at8[1]], bytes[at8[2]], bytes[at8[3]], bytes[at8[4]],
                                          bytes[at8[5]], bytes[at8[6]], bytes[at8[7]]);
        if (swapRedBlue) texel = _mm256_shuffle_epi8(texel, swap);
        auto* at = reinterpret_cast<__m256i*>(out + i);
        if (lanesLeft == 8) {
            const __m256i d = _mm256_loadu_si256(at);
            _mm256_storeu_si256(at, Tinted ? BlendTinted8(texel, d, tintWords, targetAlpha)
                                           : Blend8(texel, d, targetAlpha));
            continue;
        }
        const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(lanesLeft), lanes);
        const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(at), live);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(at), live,
                               Tinted ? BlendTinted8(texel, d, tintWords, targetAlpha) : Blend8(texel, d, targetAlpha));
    }
}

// Upper halves cleaned before plain SSE code runs again: GCC leaves them dirty on a tail call, and the code
// after pays for it on every row.
template <bool Tinted>
__attribute__((target("avx2"))) void BlendRunsAvx2(std::span<const TexelRun> runs, const Texels& texels,
                                                   bool swapRedBlue, bool targetAlpha, uint32_t tint) {
    for (const TexelRun& run : runs)
        if (run.count > 0) BlendRowAvx2<Tinted>(run.out, run.count, texels, run.step, swapRedBlue, targetAlpha, tint);
    _mm256_zeroupper();
}

const bool HAS_AVX2 = __builtin_cpu_supports("avx2");
#else
const bool HAS_AVX2 = false;
#endif
bool g_VectorRows = HAS_AVX2;

} // namespace

void BlendTexelRuns(std::span<const TexelRun> runs, const Texels& texels, bool swapRedBlue, bool targetAlpha,
                    uint32_t tint) {
#ifdef MOONCAP_TEXEL_ROW_X86
    if (g_VectorRows) {
        if (tint == 0xFFFFFFFFu)
            BlendRunsAvx2<false>(runs, texels, swapRedBlue, targetAlpha, tint);
        else
            BlendRunsAvx2<true>(runs, texels, swapRedBlue, targetAlpha, tint);
        return;
    }
#endif
    for (const TexelRun& run : runs)
        if (run.count > 0) BlendTexelRowScalar(run.out, run.count, texels, run.step, swapRedBlue, targetAlpha, tint);
}

bool UseVectorRows(bool use) {
    const bool before = g_VectorRows;
    g_VectorRows = use && HAS_AVX2;
    return before;
}

void BlendTexelRow(uint32_t* out, int count, const Texels& texels, TexelStep step, bool swapRedBlue, bool targetAlpha,
                   uint32_t tint) {
    const TexelRun run{out, count, step};
    BlendTexelRuns({&run, 1}, texels, swapRedBlue, targetAlpha, tint);
}

} // namespace Engine::SoftwareFill
