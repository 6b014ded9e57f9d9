// The triangle filler's quad path (two triangles sharing a diagonal filled as one quad) against the same
// triangles filled one by one, on surfaces of the formats SDL's software renderer draws on.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareQuads.h"
#include "engine/render/SoftwareTexelRow.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/SoftwareTrim.h"

using namespace Engine;

namespace {

constexpr int W = 320, H = 240;

// Every texel its own colour, soft-edged rings of alpha (opaque, partly and fully transparent runs), so a
// misplaced texel or a wrong blend shows.
Image Sheet(int width, int height) {
    Image image(width, height);
    uint8_t* p = image.Bytes().data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 4) {
            const float d = std::hypot((static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f,
                                       (static_cast<float>(y) + 0.5f) / static_cast<float>(height) - 0.5f);
            p[0] = static_cast<uint8_t>(x * 37 + y * 11), p[1] = static_cast<uint8_t>(x * 5 + y * 53);
            p[2] = static_cast<uint8_t>((x ^ y) * 29);
            p[3] = static_cast<uint8_t>(std::clamp((0.5f - d) * 8, 0.0f, 1.0f) * 255);
        }
    return image;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Background(uint32_t format) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format), &SDL_FreeSurface);
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    for (int i = 0; i < W * H; ++i) pixels[i] = 0x40000000u * static_cast<uint32_t>(i % 3) + 0x00305070u + i % 97;
    return surface;
}

struct Quad {
    const char* what;
    Vector2 centre, size;
    float degrees;
    Rect uv; // x, y: u and v at the top left corner; negative width or height mirrors
    uint8_t tint[4] = {255, 255, 255, 255};
};

// Corners top left, top right, bottom right, bottom left on the screen (y down).
std::vector<SoftwareVertex> Corners(const Quad& q) {
    const float r = q.degrees * DEG_TO_RAD, c = std::cos(r), s = std::sin(r);
    const float hx = q.size.x / 2, hy = q.size.y / 2;
    const float xs[4] = {-hx, hx, hx, -hx}, ys[4] = {-hy, -hy, hy, hy};
    const float us[4] = {q.uv.x, q.uv.x + q.uv.width, q.uv.x + q.uv.width, q.uv.x};
    const float vs[4] = {q.uv.y, q.uv.y, q.uv.y + q.uv.height, q.uv.y + q.uv.height};
    std::vector<SoftwareVertex> out;
    for (int i = 0; i < 4; ++i)
        out.push_back({q.centre.x + xs[i] * c - ys[i] * s, q.centre.y + xs[i] * s + ys[i] * c, us[i], vs[i], q.tint[0],
                       q.tint[1], q.tint[2], q.tint[3]});
    return out;
}

TEST(SoftwareQuadsTest, AQuadDrawsThePixelsOfItsTwoTriangles) {
    const Image sheet = Sheet(96, 80);
    // A region of the sheet as a rig part uses it (texels 16..80 x 8..72), whole sheet otherwise.
    const Rect region{16.0f / 96, 8.0f / 80, 64.0f / 96, 64.0f / 80};
    const Quad quads[] = {
        {"upright, own size", {160, 120}, {64, 64}, 0, region},
        {"turned 10 degrees", {160, 120}, {64, 64}, 10, region},
        {"turned 33 degrees, enlarged 2.3x", {160, 120}, {147, 147}, 33, region},
        {"turned 147 degrees, shrunk to 0.6x", {150, 110}, {38, 38}, 147, region},
        // Sizes off round numbers: a centre exactly on a texel's edge may go either way in either path.
        {"a quarter turn, stretched", {160.3f, 120.2f}, {203.3f, 61.7f}, 90, {0, 0, 1, 1}},
        {"mirrored across, turned 20 degrees", {160, 120}, {90, 70}, 20, {0.9f, 0, -0.8f, 1}},
        {"mirrored both ways, turned -65 degrees", {170, 130}, {120, 80}, -65, {1, 1, -1, -1}},
        {"over the top left corner of the screen", {10, 5}, {160, 120}, 25, {0, 0, 1, 1}},
        {"over the bottom right corner of the screen", {300, 230}, {160, 120}, -40, {0, 0, 1, 1}},
        {"wholly off the screen", {-200, 120}, {100, 100}, 30, {0, 0, 1, 1}},
        {"translucent", {160, 120}, {100, 100}, 15, region, {255, 255, 255, 160}},
        {"tinted orange, translucent, turned 200 degrees", {160, 120}, {110, 90}, 200, region, {255, 150, 40, 200}},
        {"tinted blue", {160, 120}, {70, 100}, -30, {0, 0, 1, 1}, {90, 140, 255, 255}},
        // Upright and nearly upright parts (the home screen's characters are drawn at half size, two texels a
        // pixel across): u steps of 2, 4/3, 2/3 and 1/2 texel, steps that are not a whole or half texel,
        // mirrored, and rows ending at the picture's last texels. Centres a little off whole pixels, so that no
        // pixel centre falls on a texel's edge.
        {"upright, half size", {160.37f, 120.29f}, {32, 32}, 0, region},
        {"upright, three quarters", {160.37f, 120.29f}, {48, 48}, 0, region},
        {"upright, enlarged 1.5x", {161.37f, 119.29f}, {96, 96}, 0, region},
        {"upright, enlarged 2x", {160.37f, 120.29f}, {128, 128}, 0, region},
        {"upright, 0.59x by 0.77x", {160.37f, 120.29f}, {37.9f, 49.1f}, 0, region},
        {"upright, 0.4x: steps of 2.5 texels", {160.37f, 120.29f}, {25.6f, 25.6f}, 0, region},
        {"upright, half size, mirrored", {160.37f, 120.29f}, {32, 32}, 0, {80.0f / 96, 0.1f, -64.0f / 96, 0.8f}},
        {"upright, 0.7x, mirrored both ways", {160.37f, 120.29f}, {67.2f, 56}, 0, {1, 1, -1, -1}},
        {"upright, whole sheet at 0.55x", {160.37f, 120.29f}, {52.8f, 44}, 0, {0, 0, 1, 1}},
        {"upright, half size, tinted", {160.37f, 120.29f}, {32, 32}, 0, region, {255, 150, 40, 200}},
        {"turned 1.5 degrees, half size", {160.37f, 120.29f}, {32, 32}, 1.5f, region},
        {"turned -0.7 degrees, enlarged 1.3x", {160.37f, 120.29f}, {83, 83}, -0.7f, region},
    };
    const uint32_t formats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888};
    // Eight pixels at a time where the processor allows, and one at a time as elsewhere.
    for (bool vector : {true, false})
        for (uint32_t format : formats)
            for (const Quad& q : quads) {
                SoftwareFill::UseVectorRows(vector);
                SCOPED_TRACE(std::string(q.what) + ", " + SDL_GetPixelFormatName(format) +
                             (vector ? ", vector rows" : ", plain rows"));
                const std::vector<SoftwareVertex> corners = Corners(q);
                // Indexed as a rig's region (0 1 2, 0 2 3): the quad path. The same two triangles with corners of
                // their own, unindexed: the triangle path.
                static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
                std::vector<SoftwareVertex> separate;
                for (int i : indices) separate.push_back(corners[static_cast<size_t>(i)]);
                SurfacePtr quad = Background(format), triangles = Background(format);
                // Clipped to the screen less a 4-pixel frame, as a letterboxed window's picture is.
                ASSERT_TRUE(DrawSoftwareTriangles(quad.get(), 0, 0, 4, 4, W - 8, H - 8, &sheet, corners, indices));
                ASSERT_TRUE(DrawSoftwareTriangles(triangles.get(), 0, 0, 4, 4, W - 8, H - 8, &sheet, separate, {}));
                const auto* a = static_cast<const uint32_t*>(quad->pixels);
                const auto* b = static_cast<const uint32_t*>(triangles->pixels);
                const SurfacePtr untouched = Background(format);
                const auto* before = static_cast<const uint32_t*>(untouched->pixels);
                int drawn = 0, different = 0, outsideClip = 0;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        const int i = y * W + x;
                        drawn += b[i] != before[i];
                        different += a[i] != b[i];
                        const bool inClip = x >= 4 && y >= 4 && x < W - 4 && y < H - 4;
                        outsideClip += !inClip && a[i] != before[i];
                    }
                EXPECT_EQ(outsideClip, 0);
                if (vector) {
                    // Eight pixels at a time gives exactly the bytes of one at a time.
                    SurfacePtr plain = Background(format);
                    SoftwareFill::UseVectorRows(false);
                    ASSERT_TRUE(DrawSoftwareTriangles(plain.get(), 0, 0, 4, 4, W - 8, H - 8, &sheet, corners, indices));
                    SoftwareFill::UseVectorRows(true);
                    EXPECT_EQ(std::memcmp(plain->pixels, quad->pixels, size_t{W} * H * 4), 0);
                }
                // Both sample at pixel centres through the same mapping; they may part only where a centre falls
                // within rounding of a texel's edge.
                EXPECT_LE(different, drawn / 200 + 2) << drawn << " pixels drawn";
                if (std::string(q.what).rfind("wholly", 0) != 0) {
                    EXPECT_GT(drawn, 100);
                }
            }
    SoftwareFill::UseVectorRows(true);
}

// A picture with a generation has its regions' transparent borders and corners left out of the quads drawn
// from it; that must not change a byte, for any turn, scale, mirroring or tint.
TEST(SoftwareQuadsTest, TrimmingTransparentBordersChangesNoPixel) {
    Image sheet = Sheet(96, 80);
    // The region texels 16..80 x 8..72: its round shape inside a transparent frame of 5 texels. Outside it,
    // transparent but for two opaque neighbours touching its left and top edges, which a pixel rounding across
    // the edge reads.
    uint8_t* bytes = sheet.Bytes().data();
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 96; ++x) {
            uint8_t& alpha = bytes[(static_cast<size_t>(y) * 96 + static_cast<size_t>(x)) * 4 + 3];
            const bool inRegion = x >= 16 && x < 80 && y >= 8 && y < 72;
            const bool inFrame = x < 21 || x >= 75 || y < 13 || y >= 67;
            const bool neighbour = (x < 16 && y >= 30 && y < 40) || (y < 8 && x >= 40 && x < 50);
            if (inRegion && inFrame) alpha = 0;
            if (!inRegion) alpha = neighbour ? 255 : 0;
        }
    const Rect region{16.0f / 96, 8.0f / 80, 64.0f / 96, 64.0f / 80};
    const Rect clear{0.3f, 0.35f, 0.05f, 0.05f}; // texels inside the frame only
    const SoftwareFill::TexelTrim* trim = SoftwareFill::TrimOf({bytes, 96, 80, 1}, 16, 8, 79, 71);
    ASSERT_TRUE(trim && !trim->empty);
    EXPECT_EQ(trim->left, 16); // the neighbours hold it out to the edge
    EXPECT_EQ(trim->top, 8);
    EXPECT_LE(trim->right, 75);
    EXPECT_LE(trim->bottom, 67);
    const Quad quads[] = {
        {"upright, own size", {160.37f, 120.29f}, {64, 64}, 0, region},
        {"upright, half size", {160.37f, 120.29f}, {32, 32}, 0, region},
        {"turned 45 degrees", {160, 120}, {64, 64}, 45, region},
        {"turned 33 degrees, enlarged 2.7x", {160, 120}, {173, 173}, 33, region},
        {"turned 147 degrees, shrunk to 0.4x", {150, 110}, {25.6f, 25.6f}, 147, region},
        {"a quarter turn, stretched", {160.3f, 120.2f}, {203.3f, 61.7f}, 90, region},
        {"mirrored across, turned 20 degrees", {160, 120}, {90, 70}, 20, {80.0f / 96, 8.0f / 80, -64.0f / 96, 0.8f}},
        {"mirrored both ways, turned -65 degrees", {170, 130}, {120, 80}, -65, {1, 1, -1, -1}},
        {"the whole sheet, over a corner of the screen", {10, 5}, {160, 120}, 25, {0, 0, 1, 1}},
        {"tinted, translucent, turned 200 degrees", {160, 120}, {110, 90}, 200, region, {255, 150, 40, 200}},
        {"a transparent patch", {160, 120}, {80, 80}, 30, clear},
    };
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    uint64_t generation = 1000;
    for (bool vector : {true, false})
        for (const Quad& q : quads) {
            SoftwareFill::UseVectorRows(vector);
            SCOPED_TRACE(std::string(q.what) + (vector ? ", vector rows" : ", plain rows"));
            const std::vector<SoftwareVertex> corners = Corners(q);
            SurfacePtr whole = Background(SDL_PIXELFORMAT_ARGB8888), trimmed = Background(SDL_PIXELFORMAT_ARGB8888);
            ASSERT_TRUE(DrawSoftwareTriangles(whole.get(), 0, 0, 4, 4, W - 8, H - 8, &sheet, corners, indices, 0));
            ASSERT_TRUE(
                DrawSoftwareTriangles(trimmed.get(), 0, 0, 4, 4, W - 8, H - 8, &sheet, corners, indices, ++generation));
            EXPECT_EQ(std::memcmp(whole->pixels, trimmed->pixels, size_t{W} * H * 4), 0);
        }
    SoftwareFill::UseVectorRows(true);

    // Pixels that changed under a new generation are measured anew: the frame made opaque shows.
    const Quad q{"upright", {160.37f, 120.29f}, {64, 64}, 0, region};
    const std::vector<SoftwareVertex> corners = Corners(q);
    SurfacePtr first = Background(SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(DrawSoftwareTriangles(first.get(), 0, 0, 0, 0, W, H, &sheet, corners, indices, 5000));
    for (size_t i = 3; i < sheet.Bytes().size(); i += 4) bytes[i] = 255;
    SurfacePtr whole = Background(SDL_PIXELFORMAT_ARGB8888), trimmed = Background(SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(DrawSoftwareTriangles(whole.get(), 0, 0, 0, 0, W, H, &sheet, corners, indices, 0));
    ASSERT_TRUE(DrawSoftwareTriangles(trimmed.get(), 0, 0, 0, 0, W, H, &sheet, corners, indices, 5001));
    EXPECT_EQ(std::memcmp(whole->pixels, trimmed->pixels, size_t{W} * H * 4), 0);
    EXPECT_NE(std::memcmp(first->pixels, trimmed->pixels, size_t{W} * H * 4), 0);
}

TEST(SoftwareQuadsTest, OnlyTwoTrianglesSharingADiagonalOfAConvexQuadArePaired) {
    const SoftwareVertex p[4] = {{10, 10, 0, 0, 255, 255, 255, 255},
                                 {50, 12, 1, 0, 255, 255, 255, 255},
                                 {48, 60, 1, 1, 255, 255, 255, 255},
                                 {8, 55, 0, 1, 255, 255, 255, 255}};
    auto pair = [&](const int(&indices)[6]) {
        SoftwareVertex corners[6], quad[4];
        for (int k = 0; k < 6; ++k) corners[k] = p[indices[k]];
        return SoftwareFill::PairAsQuad(indices, corners, quad);
    };
    const struct {
        const char* what;
        int indices[6];
        bool paired;
    } cases[] = {
        {"a rig's region, 0 1 2 + 0 2 3", {0, 1, 2, 0, 2, 3}, true},
        {"split along the other diagonal, 0 1 3 + 1 2 3", {0, 1, 3, 1, 2, 3}, true},
        {"second triangle wound the other way", {0, 1, 2, 3, 2, 0}, true},
        {"sharing one corner only", {0, 1, 2, 2, 3, 3}, false},
        {"sharing nothing", {0, 1, 2, 3, 3, 3}, false},
        {"the same triangle twice", {0, 1, 2, 0, 1, 2}, false},
        {"folded onto the same side of the shared edge", {0, 1, 2, 0, 1, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pair(c.indices), c.paired);
    }
}

} // namespace
