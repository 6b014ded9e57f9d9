// What a texture puts on SDL's software renderer: the picture inside a border of repeated edge pixels, after the
// first upload and after a corner of it changed, in the renderer's own format and in a converted one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/Texture.h"

using namespace Engine;

namespace {

constexpr int BORDER = 2; // the software renderer's border

// A picture whose every pixel differs from its neighbours, so a misplaced row or column shows.
Image Numbered(int width, int height, uint8_t salt) {
    Image image(width, height);
    auto bytes = image.Bytes();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = bytes.data() + (static_cast<size_t>(y) * width + x) * 4;
            p[0] = static_cast<uint8_t>(x * 7 + salt), p[1] = static_cast<uint8_t>(y * 5),
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = 255;
        }
    return image;
}

// The texture's whole GPU copy (border included), copied 1:1 onto a surface and read back as RGBA32.
std::vector<uint8_t> GpuCopy(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Texture* native, int w, int h) {
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
    const SDL_Rect all{0, 0, w, h};
    SDL_RenderCopy(renderer, native, &all, &all);
    SDL_RenderFlush(renderer);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.data(), w * 4);
    return pixels;
}

// How many pixels of the GPU copy differ from the picture with its edge pixels repeated BORDER times.
int WrongPixels(const std::vector<uint8_t>& copy, const Image& picture) {
    const int w = picture.Width(), h = picture.Height(), nw = w + 2 * BORDER;
    int wrong = 0;
    for (int y = 0; y < h + 2 * BORDER; ++y)
        for (int x = 0; x < nw; ++x) {
            const int sx = std::clamp(x - BORDER, 0, w - 1), sy = std::clamp(y - BORDER, 0, h - 1);
            const uint8_t* want = picture.Bytes().data() + (static_cast<size_t>(sy) * w + sx) * 4;
            if (std::memcmp(copy.data() + (static_cast<size_t>(y) * nw + x) * 4, want, 3) != 0) ++wrong;
        }
    return wrong;
}

TEST(TextureUploadRenderTest, TheSoftwareCopyIsThePictureInItsRepeatedEdgeWhateverTheFormat) {
    // 300 x 260 pixels: more rows than one band of the converted upload holds.
    constexpr int W = 300, H = 260;
    for (const Uint32 format : {Uint32{SDL_PIXELFORMAT_RGBA32}, Uint32{SDL_PIXELFORMAT_ARGB8888}}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W + 2 * BORDER, H + 2 * BORDER, 32, format);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        Texture::SetNativeFormat(renderer, format);
        {
            auto texture = Texture::FromImage(Numbered(W, H, 0), "numbered");
            SDL_Texture* native = texture->Prepare(renderer);
            ASSERT_NE(native, nullptr);
            EXPECT_EQ(
                WrongPixels(GpuCopy(renderer, surface, native, W + 2 * BORDER, H + 2 * BORDER), texture->Pixels()), 0);

            // A changed corner (top left) and a changed bottom edge strip: their border follows them.
            const Image changed = Numbered(W, H, 91);
            for (const SDL_Rect r : {SDL_Rect{0, 0, 40, 30}, SDL_Rect{120, H - 10, 60, 10}}) {
                for (int y = r.y; y < r.y + r.h; ++y)
                    for (int x = r.x; x < r.x + r.w; ++x)
                        texture->MutablePixels().SetPixel(x, y, changed.GetPixel(x, y));
                texture->MarkDirty(r.x, r.y, r.w, r.h);
            }
            native = texture->Prepare(renderer);
            EXPECT_EQ(
                WrongPixels(GpuCopy(renderer, surface, native, W + 2 * BORDER, H + 2 * BORDER), texture->Pixels()), 0);
        }
        Texture::ReleaseAllOn(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

} // namespace
