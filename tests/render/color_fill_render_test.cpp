// Translucent colour fills (the fade, the loading cover) drawn by our own pass on a software surface against
// SDL's blended fill on the same surface: byte for byte the same, in the surface formats a window or the
// headless screen may have, with fractional, off-screen and clipped rectangles.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/render/PixelBox.h"
#include "engine/render/RenderContext.h"

using namespace Engine;

namespace {

constexpr int W = 67, H = 41; // odd sizes: rows that end inside a vector group

struct Fill {
    float x0, y0, x1, y1; // screen units, origin bottom left
    Color color;
};

// A surface of `format` with varied pixels (every byte, the unused one too), the fills drawn over it by SDL
// (softwareTarget nullptr) or by the context's own pass, and its bytes afterwards.
std::vector<uint8_t> Filled(Uint32 format, bool ourPass, const std::vector<Fill>& fills, const PixelBox* clip) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format);
    EXPECT_NE(surface, nullptr);
    if (!surface) return {};
    auto* bytes = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < H; ++y)
        for (int i = 0; i < W * 4; ++i)
            bytes[y * surface->pitch + i] = static_cast<uint8_t>(y * 37 + i * 11 + (i % 4) * 61);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    EXPECT_NE(renderer, nullptr);
    {
        RenderContext context(renderer, {W, H}, ourPass ? surface : nullptr);
        context.UseScreenSpace();
        context.SetClip(clip);
        for (const Fill& f : fills)
            context.DrawQuad(nullptr,
                             {Vector2{f.x0, f.y0}, Vector2{f.x1, f.y0}, Vector2{f.x1, f.y1}, Vector2{f.x0, f.y1}},
                             {0, 0, 1, 1}, f.color);
        context.SetClip(nullptr);
    }
    SDL_RenderFlush(renderer);
    std::vector<uint8_t> result(static_cast<size_t>(surface->pitch) * H);
    std::memcpy(result.data(), surface->pixels, result.size());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return result;
}

} // namespace

TEST(ColorFillRenderTest, OurTranslucentFillGivesSdlsPixels) {
    const std::vector<Fill> fills{
        {0, 0, W, H, {0.05f, 0.02f, 0.2f, 0.6f}},              // a fade over everything
        {10.4f, 5.7f, 30.9f, 33.2f, {1, 0.5f, 0, 1 / 255.0f}}, // fractional corners, faintest alpha
        {-20, 20, 25, 80, {0.3f, 0.9f, 0.4f, 0.5f}},           // partly off the screen
        {40, 3, 66, 12, {1, 1, 1, 254 / 255.0f}},
        {2, 2, 2.5f, 2.5f, {0, 0, 1, 0.3f}}, // under a pixel: SDL still fills one
        {5, 5, 30, 30, {1, 0, 0, 0}},        // invisible
    };
    const PixelBox clip{7, 4, 50, 29};
    for (Uint32 format :
         {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        for (const PixelBox* box : {static_cast<const PixelBox*>(nullptr), &clip}) {
            SCOPED_TRACE(box ? "clipped" : "whole frame");
            const auto ours = Filled(format, true, fills, box), sdls = Filled(format, false, fills, box);
            ASSERT_EQ(ours.size(), sdls.size());
            size_t differing = 0, first = ours.size();
            for (size_t i = 0; i < ours.size(); ++i)
                if (ours[i] != sdls[i]) {
                    ++differing;
                    if (first == ours.size()) first = i;
                }
            EXPECT_EQ(differing, 0u) << "first at byte " << first << ": ours " << int(ours[first]) << ", SDL's "
                                     << int(sdls[first]);
        }
    }
}
