/*
 * Blends a single colour over the clipped part of a rectangle, in place in the target's pixels.
 * What depends only on the colour is worked out once as a factor and an addition per byte of a
 * pixel, so the row loops treat the four bytes alike whatever the channel order. With SSE2 four
 * pixels go at a time and a scalar loop finishes each row; both use the same rounding, so their
 * pixels match.
 */
#include "engine/render/SoftwareColorFill.h"

#include <array>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__)
#include <emmintrin.h>
#define MOONCAP_COLOR_FILL_X86 1
#endif

namespace Engine::SoftwareFill {

namespace {
// x / 255 rounded down, exact for 0 <= x <= 65025.
inline uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }
} // namespace

void BlendColorRectangle(const Target& target, SDL_Rect rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &target.clip, &area)) return;
    const uint32_t keep = 255u - a;
    // Per byte of a pixel: what the old byte is multiplied by (over 255) and what is added to it.
    std::array<uint16_t, 4> factor{}, add{};
    // The shift picks the byte in memory, which holds for little-endian pixels: shift 16 is byte
    // 2.
    auto place = [&](int shift, uint32_t value, uint32_t byteFactor) {
        factor[static_cast<size_t>(shift / 8)] = static_cast<uint16_t>(byteFactor);
        add[static_cast<size_t>(shift / 8)] = static_cast<uint16_t>(value);
    };
    // Both parts round down, so their sum is at most a + (255 - a) = 255 and no byte overflows.
    // With r = 200, a = 128 and an old byte of 50: 100 + 24 = 124.
    place(target.rShift, Div255(uint32_t{r} * a), keep);
    place(target.gShift, Div255(uint32_t{g} * a), keep);
    place(target.bShift, Div255(uint32_t{b} * a), keep);
    if (target.alpha) place(target.aShift, a, keep);
        // Without alpha the fourth byte keeps factor and addition 0.

#ifdef MOONCAP_COLOR_FILL_X86
    const __m128i factors =
        _mm_setr_epi16(static_cast<short>(factor[0]), static_cast<short>(factor[1]), static_cast<short>(factor[2]),
                       static_cast<short>(factor[3]), static_cast<short>(factor[0]), static_cast<short>(factor[1]),
                       static_cast<short>(factor[2]), static_cast<short>(factor[3]));
    const __m128i adds = _mm_setr_epi16(
        static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]), static_cast<short>(add[3]),
        static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]), static_cast<short>(add[3]));
    const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i zero = _mm_setzero_si128();
    auto words = [&](__m128i bytes) {
        // The low 16 bits are the whole product, as 255 x 255 = 65025 fits.
        const __m128i product = _mm_mullo_epi16(bytes, factors);
        // Div255 in 16-bit lanes: the high half is a shift by 16, and 7 more make 23. The multiply
        // must be the unsigned one, since 0x8081 is negative as a short.
        return _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(product, magic), 7), adds);
    };
#endif
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint8_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + static_cast<ptrdiff_t>(area.x) * 4;
        int x = 0;
#ifdef MOONCAP_COLOR_FILL_X86
        for (; x + 4 <= area.w; x += 4) {
            uint8_t* at = row + static_cast<ptrdiff_t>(x) * 4;
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i lo = words(_mm_unpacklo_epi8(d, zero)), hi = words(_mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(lo, hi));
        }
#endif
        // The last 0 to 3 pixels, or the whole row without SSE2: a width of 10 leaves pixels 8 and
        // 9.
        for (; x < area.w; ++x) {
            uint8_t* at = row + static_cast<ptrdiff_t>(x) * 4;
            for (size_t k = 0; k < 4; ++k) at[k] = static_cast<uint8_t>(Div255(uint32_t{at[k]} * factor[k]) + add[k]);
        }
    }
}

} // namespace Engine::SoftwareFill
