#pragma once
#include <SDL_rect.h>

#include <cstdint>

namespace Engine::SoftwareFill {

// a * b / 255, rounded; exact for a, b in 0..255.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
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

// An RGBA8 picture, rows one after the other; bytes nullptr draws vertex colours only.
struct Texels {
    const uint8_t* bytes = nullptr;
    int width = 0, height = 0;
};

} // namespace Engine::SoftwareFill
