// Pictures drawn at another size than their own on SDL's software renderer: a size that keeps changing (a
// panel scaling in) makes few stretched copies and shows the pixels a picture stretched for every frame shows,
// also when several pictures scale in together.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

constexpr int W = 320, H = 240;

Image Sheet(int width, int height) {
    Image image(width, height);
    uint8_t* p = image.Bytes().data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 4) {
            p[0] = static_cast<uint8_t>(x * 37 + y * 11), p[1] = static_cast<uint8_t>(x * 5 + y * 53);
            p[2] = static_cast<uint8_t>((x ^ y) * 29), p[3] = static_cast<uint8_t>(128 + (x * 7 + y) % 128);
        }
    return image;
}

class ScaledCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_Surface, nullptr);
        m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        ASSERT_NE(m_Renderer, nullptr);
        // As the game sets it: the copies in the format of the surface drawn on.
        Texture::SetNativeFormat(m_Renderer, SDL_PIXELFORMAT_ARGB8888);
    }
    void TearDown() override {
        Texture::ReleaseAllOn(m_Renderer);
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Surface);
    }

    // One frame: the picture centred on the screen at width x height screen pixels; the screen's pixels. A
    // second picture, when given, is drawn over the left half at its own width x height.
    std::vector<uint32_t> Frame(Texture& texture, float width, float height, Texture* second = nullptr,
                                Vector2 secondSize = {}) {
        SDL_SetRenderDrawColor(m_Renderer, 20, 40, 60, 255);
        SDL_RenderClear(m_Renderer);
        RenderContext context(m_Renderer, {W, H}, m_Surface);
        context.UseScreenSpace();
        auto draw = [&](Texture& picture, float x0, float y0, float w, float h) {
            context.DrawQuad(&picture, {Vector2{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}}, {0, 0, 1, 1},
                             Color::White());
        };
        draw(texture, (W - width) / 2, (H - height) / 2, width, height);
        if (second) draw(*second, 4, 4, secondSize.x, secondSize.y);
        context.Finish();
        SDL_RenderFlush(m_Renderer);
        const auto* pixels = static_cast<const uint32_t*>(m_Surface->pixels);
        return {pixels, pixels + W * H};
    }

    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

TEST_F(ScaledCopyTest, AGrowingPictureMakesFewStretchedCopiesAndDrawsTheSamePixels) {
    const Image sheet = Sheet(150, 86);
    // A scale-in from a tenth to 1.4 times the picture's size over twelve frames, then held a few frames.
    std::vector<Vector2> sizes;
    for (int i = 0; i <= 12; ++i) sizes.push_back(Vector2{150, 86} * (0.1f + 1.3f * static_cast<float>(i) / 12));
    for (int i = 0; i < Texture::SCALED_SETTLE_FRAMES + 2; ++i) sizes.push_back({210, 120.4f});
    // Each frame as a picture drawn at that size from its first frame shows it (stretched once, as every
    // scaled picture was drawn before sizes had to settle).
    std::vector<std::vector<uint32_t>> expected;
    for (Vector2 size : sizes) {
        auto fresh = Texture::FromImage(sheet, "the same picture");
        expected.push_back(Frame(*fresh, size.x, size.y));
    }

    auto animated = Texture::FromImage(sheet, "popup frame");
    const uint64_t before = Texture::ScaledCopiesMade();
    for (size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(Frame(*animated, sizes[i].x, sizes[i].y), expected[i]) << i;
    // The first frame's size and the settled one.
    EXPECT_EQ(Texture::ScaledCopiesMade() - before, 2u);
}

TEST_F(ScaledCopyTest, TwoPicturesScalingInTogetherEachShowTheirOwnPixels) {
    // A panel and a button on it popping in: both sizes move in the same frames and share the picture moving
    // sizes are stretched into, so the first drawing must be on the screen before the second is stretched.
    const Image panel = Sheet(150, 86), button = Sheet(40, 30);
    std::vector<std::vector<uint32_t>> expected;
    std::vector<float> scales;
    for (int i = 0; i <= 6; ++i) scales.push_back(0.6f + 0.08f * static_cast<float>(i));
    for (float s : scales) {
        auto freshPanel = Texture::FromImage(panel, "panel"), freshButton = Texture::FromImage(button, "button");
        expected.push_back(Frame(*freshPanel, 150 * s, 86 * s, freshButton.get(), Vector2{40, 30} * (s * 2)));
    }
    auto animatedPanel = Texture::FromImage(panel, "panel"), animatedButton = Texture::FromImage(button, "button");
    for (size_t i = 0; i < scales.size(); ++i) {
        const float s = scales[i];
        EXPECT_EQ(Frame(*animatedPanel, 150 * s, 86 * s, animatedButton.get(), Vector2{40, 30} * (s * 2)), expected[i])
            << i;
    }
}

TEST_F(ScaledCopyTest, APictureAtAStableSizeKeepsItsCopyAndIsStretchedAgainWhenItsPixelsChange) {
    auto texture = Texture::FromImage(Sheet(64, 48), "sticker");
    const uint64_t before = Texture::ScaledCopiesMade();
    const std::vector<uint32_t> first = Frame(*texture, 100, 75);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Frame(*texture, 100, 75), first);
    EXPECT_EQ(Texture::ScaledCopiesMade() - before, 1u);
    EXPECT_FALSE(texture->HasGpuCopy()) << "drawn only at another size, it needs only its stretched copy";

    // Painting on it: the next frame shows the new pixels at once, stretched again.
    std::memset(texture->MutablePixels().Bytes().data(), 255, 64 * 4 * 10);
    texture->MarkDirty(0, 0, 64, 10);
    EXPECT_NE(Frame(*texture, 100, 75), first);
    EXPECT_EQ(Texture::ScaledCopiesMade() - before, 2u);

    // Back and forth between two sizes (a pulse): the copy of the size it settles on is kept and used again.
    Frame(*texture, 110, 82);
    const std::vector<uint32_t> settled = Frame(*texture, 100, 75);
    EXPECT_EQ(Texture::ScaledCopiesMade() - before, 2u);
    EXPECT_EQ(Frame(*texture, 100, 75), settled);

    // Settled at its own size (the end of a scale-in): the stretched copy is freed, and the picture drawn as
    // it is.
    const std::vector<uint32_t> own = Frame(*texture, 64, 48);
    for (int i = 1; i < Texture::SCALED_SETTLE_FRAMES; ++i) EXPECT_EQ(Frame(*texture, 64, 48), own);
    EXPECT_EQ(Texture::ScaledCopiesMade() - before, 2u);
    EXPECT_TRUE(texture->HasGpuCopy());
    // Freed: drawn at the scaled size again, it is stretched anew once that size has settled.
    for (int i = 0; i < Texture::SCALED_SETTLE_FRAMES; ++i) EXPECT_EQ(Frame(*texture, 100, 75), settled);
    EXPECT_EQ(Texture::ScaledCopiesMade() - before, 3u);
}

} // namespace
