#pragma once
#include <SDL_rect.h>
#include <SDL_surface.h>

#include <cstdint>

namespace Engine::SoftwareFill {

// a * b / 255, rounded; exact for a, b in 0..255.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Image bytes are R, G, B, A (0xAABBGGRR read as a number); an ARGB surface wants R and B swapped.
inline uint32_t SwapRedBlue(uint32_t c) { return (c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu); }

// One untinted texel over a pixel, straight alpha: red and blue blended together in one multiply, green in
// another (no channel's sum reaches the next one: at most 255 x 255 + 128).
inline void BlendPixel(uint32_t* out, uint32_t texel, bool swapRedBlue, bool targetAlpha) {
    const uint32_t a = texel >> 24;
    if (a == 0) return;
    if (swapRedBlue) texel = SwapRedBlue(texel);
    const uint32_t d = *out;
    if (a == 255) {
        *out = targetAlpha ? texel : (texel & 0x00FFFFFFu) | (d & 0xFF000000u);
        return;
    }
    const uint32_t keep = 255 - a;
    uint32_t rb = (texel & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * keep + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t g = ((texel >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * keep + 0x80u;
    g = ((g + (g >> 8)) >> 8) & 0xFFu;
    const uint32_t top = targetAlpha ? (a + Mul255(d >> 24, keep)) << 24 : d & 0xFF000000u;
    *out = rb | (g << 8) | top;
}

// The 32-bit surface the filler draws on: where each channel sits, and the rectangle it may touch.
struct Target {
    uint8_t* pixels;
    int pitch;
    int rShift, gShift, bShift, aShift;
    bool alpha;
    SDL_Rect clip;

    // Channels in whole bytes with red and blue at either end: R, G, B, A from the bottom, or B, G, R with A
    // or nothing on top. The fast paths handle only these.
    bool Packed() const {
        return gShift == 8 && (!alpha || aShift == 24) && ((rShift == 0 && bShift == 16) || SwapRedBlue());
    }
    // Image bytes are R, G, B, A (0xAABBGGRR read as a number); an ARGB surface wants R and B swapped.
    bool SwapRedBlue() const { return rShift == 16 && bShift == 0; }
};

// The target of a (locked, if it must be) 32-bit SDL surface, drawing only inside `clip`.
inline Target TargetOf(const SDL_Surface& surface, SDL_Rect clip) {
    const SDL_PixelFormat& f = *surface.format;
    return {static_cast<uint8_t*>(surface.pixels),
            surface.pitch,
            f.Rshift,
            f.Gshift,
            f.Bshift,
            f.Ashift,
            f.Amask != 0,
            clip};
}

// An RGBA8 picture, rows one after the other; bytes nullptr draws vertex colours only. `generation` names
// these pixels (Texture::Generation) so that what is learnt of them can be kept; 0 when unknown.
struct Texels {
    const uint8_t* bytes = nullptr;
    int width = 0, height = 0;
    uint64_t generation = 0;
};

} // namespace Engine::SoftwareFill
