/*
 * Resizes pictures by blending along both axes. Taps works out once per column and once per row
 * which old pixels to mix; ScaledImage then blends premultiplied colours with those tables and
 * divides the alpha out again.
 */
#include "engine/render/ImageScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {
// Where new pixel i's centre falls among the old pixels: the first old pixel and the weight of the next.
struct Tap {
    int index;
    float weight;
};

// Going from 2 to 4 pixels, the step is 0.5 and the positions are 0, 0.25, 0.75 and 1 after
// clamping. The last becomes index 0 with weight 1, because the index stops at from - 2 so that
// its neighbour exists.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float at = std::clamp((static_cast<float>(i) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(from - 1));
        const int first = std::min(static_cast<int>(at), std::max(0, from - 2));
        taps[static_cast<size_t>(i)] = {first, from > 1 ? at - static_cast<float>(first) : 0.0f};
    }
    return taps;
}
} // namespace

Image ScaledImage(const Image& picture, int width, int height) {
    if (picture.Empty() || width < 1 || height < 1) return {};
    // Bytes() is empty for float pictures, so they are converted first.
    const Image source = picture.ConvertTo(PixelFormat::RGBA8);
    const int w = source.Width(), h = source.Height();
    // Premultiplied floats, so that colours of transparent pixels weigh nothing.
    std::vector<float> pre(source.PixelCount() * 4);
    const std::span<const uint8_t> bytes = source.Bytes();
    for (size_t i = 0; i < source.PixelCount(); ++i) {
        const float a = static_cast<float>(bytes[i * 4 + 3]) / 255.0f;
        for (size_t c = 0; c < 3; ++c) pre[i * 4 + c] = static_cast<float>(bytes[i * 4 + c]) * a;
        pre[i * 4 + 3] = a;
    }
    const std::vector<Tap> xs = Taps(w, width), ys = Taps(h, height);
    Image result(width, height);
    std::span<uint8_t> out = result.Bytes();
    // A picture one pixel wide or high has no neighbour; a step of 0 reads the same pixel twice
    // instead of running past the end.
    const int nextX = w > 1 ? 1 : 0;
    const size_t nextRow = h > 1 ? static_cast<size_t>(w) * 4 : 0;
    for (int y = 0; y < height; ++y) {
        const Tap ty = ys[static_cast<size_t>(y)];
        const float* row = pre.data() + static_cast<size_t>(ty.index) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < width; ++x) {
            const Tap tx = xs[static_cast<size_t>(x)];
            const float* p = row + static_cast<size_t>(tx.index) * 4;
            const float* q = p + static_cast<size_t>(nextX) * 4;
            float v[4];
            for (size_t c = 0; c < 4; ++c) {
                const float top = p[c] + (q[c] - p[c]) * tx.weight;
                const float bottom = p[nextRow + c] + (q[nextRow + c] - p[nextRow + c]) * tx.weight;
                v[c] = top + (bottom - top) * ty.weight;
            }
            uint8_t* o =
                out.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            // Every value is >= 0 here, so adding a half and truncating rounds to the nearest step.
            const float alpha = v[3];
            // Opaque red halfway to transparent green gives 127.5 red at alpha 0.5; times 2 that
            // is pure red again, with alpha 128. Alpha 0 gives black rather than a division by
            // zero.
            const float unpremultiply = alpha > 0 ? 1.0f / alpha : 0.0f;
            for (size_t c = 0; c < 3; ++c) o[c] = static_cast<uint8_t>(std::min(v[c] * unpremultiply + 0.5f, 255.0f));
            o[3] = static_cast<uint8_t>(std::min(alpha * 255.0f + 0.5f, 255.0f));
        }
    }
    return result;
}

} // namespace Engine
