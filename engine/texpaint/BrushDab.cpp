#include "engine/texpaint/BrushDab.h"

#include <algorithm>
#include <cmath>

namespace Engine::TexPaint {

namespace {

// x in 0..1 to 0..255, rounded to the nearest (no library call: this runs for every pixel of a dab).
inline uint8_t ToByte(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f;
    return static_cast<uint8_t>(static_cast<int>(v));
}

using Tap = BrushDab::Tap;

// Bilinear taps of `samples` evenly spread samples per dab pixel, for every pixel along an axis of `dabSize`
// pixels over a tip of `tipSize` texels. The padded tip has one transparent texel before the first, so texel
// t is at index t + 1 and index 0 lies outside (transparent), as does tipSize + 1.
void AxisTaps(std::vector<Tap>& taps, int dabSize, int tipSize, int samples) {
    taps.resize(static_cast<size_t>(dabSize) * static_cast<size_t>(samples));
    const float step = static_cast<float>(tipSize) / static_cast<float>(dabSize);
    for (int x = 0; x < dabSize; ++x)
        for (int s = 0; s < samples; ++s) {
            const float u =
                (static_cast<float>(x) + (static_cast<float>(s) + 0.5f) / static_cast<float>(samples)) * step;
            const float f = u - 0.5f;
            const int x0 = static_cast<int>(std::floor(f));
            // Clamped into the padding: beyond it every texel is transparent anyway.
            const int index = std::clamp(x0 + 1, 0, tipSize);
            const float weight = x0 + 1 < 0 ? 0.0f : (x0 + 1 > tipSize ? 1.0f : f - static_cast<float>(x0));
            taps[static_cast<size_t>(x) * static_cast<size_t>(samples) + static_cast<size_t>(s)] = {index, weight};
        }
}

// The tip once as premultiplied floats with a transparent border of one texel, so sampling needs no bounds
// checks and no format conversion per texel.
void PadTip(std::vector<float>& padded, const Image& tip) {
    const int tipW = tip.Width(), tipH = tip.Height();
    const size_t paddedW = static_cast<size_t>(tipW) + 2;
    padded.assign(paddedW * (static_cast<size_t>(tipH) + 2) * 4, 0.0f);
    for (int y = 0; y < tipH; ++y) {
        float* row = padded.data() + ((static_cast<size_t>(y) + 1) * paddedW + 1) * 4;
        if (tip.Format() == PixelFormat::RGBA8) {
            const uint8_t* p = tip.Bytes().data() + static_cast<size_t>(y) * static_cast<size_t>(tipW) * 4;
            for (int x = 0; x < tipW; ++x, p += 4, row += 4) {
                const float a = static_cast<float>(p[3]) / 255.0f;
                row[0] = static_cast<float>(p[0]) / 255.0f * a;
                row[1] = static_cast<float>(p[1]) / 255.0f * a;
                row[2] = static_cast<float>(p[2]) / 255.0f * a;
                row[3] = a;
            }
        } else {
            for (int x = 0; x < tipW; ++x, row += 4) {
                const Color c = tip.GetPixel(x, y);
                row[0] = c.r * c.a, row[1] = c.g * c.a, row[2] = c.b * c.a, row[3] = c.a;
            }
        }
    }
}

// One dab row's colour and keep bytes from the padded tip, averaging samplesX x samplesY bilinear samples.
struct RowSampler {
    const float* tip;
    size_t rowFloats; // floats in one padded tip row
    const Tap* tapsX;
    const Tap* tapsY;
    int samplesX, samplesY;
    float weight;                     // 1 / (samplesX x samplesY)
    float tintR, tintG, tintB, tintA; // premultiplied, clamped to 0..1
    bool erase;

    void operator()(int y, int width, uint8_t* colour, uint8_t* keep) const {
        const Tap* ty = tapsY + static_cast<size_t>(y) * static_cast<size_t>(samplesY);
        for (int x = 0; x < width; ++x, colour += 4, keep += 4) {
            const Tap* tx = tapsX + static_cast<size_t>(x) * static_cast<size_t>(samplesX);
            float sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < samplesY; ++sy) {
                const float* top = tip + static_cast<size_t>(ty[sy].index) * rowFloats;
                const float* bottom = top + rowFloats;
                const float wy = ty[sy].weight;
                for (int sx = 0; sx < samplesX; ++sx) {
                    const size_t at = static_cast<size_t>(tx[sx].index) * 4;
                    const float wx = tx[sx].weight;
                    for (int c = 0; c < 4; ++c) {
                        const float upper = top[at + c] + (top[at + 4 + c] - top[at + c]) * wx;
                        const float lower = bottom[at + c] + (bottom[at + 4 + c] - bottom[at + c]) * wx;
                        sum[c] += upper + (lower - upper) * wy;
                    }
                }
            }
            const float alphaSample = sum[3] * weight;
            if (erase) {
                const uint8_t strength = ToByte(alphaSample);
                colour[0] = colour[1] = colour[2] = colour[3] = 0;
                keep[0] = keep[1] = keep[2] = static_cast<uint8_t>(255 - strength);
            } else {
                const uint8_t a = ToByte(alphaSample * tintA);
                // Premultiplied colour never above the dab's own alpha, so colour + kept part stays within 255.
                colour[0] = std::min(ToByte(sum[0] * weight * tintR), a);
                colour[1] = std::min(ToByte(sum[1] * weight * tintG), a);
                colour[2] = std::min(ToByte(sum[2] * weight * tintB), a);
                colour[3] = 0;
                keep[0] = keep[1] = keep[2] = static_cast<uint8_t>(255 - a);
            }
            keep[3] = 255;
        }
    }
};

// The part [first, end) of a row that changes anything (its keep factor below 255), widened with unchanged
// pixels to whole blocks of 8 (32 bytes), so the row blends in whole vector steps.
std::pair<int, int> ChangedSpan(const uint8_t* row, int width) {
    int first = 0, end = width;
    while (first < end && row[4 * first] == 255 && row[4 * first + 1] == 255 && row[4 * first + 2] == 255) ++first;
    while (end > first && row[4 * end - 4] == 255 && row[4 * end - 3] == 255 && row[4 * end - 2] == 255) --end;
    if (first < end) {
        const int length = (end - first + 7) / 8 * 8;
        end = std::min(width, first + length);
        first = std::max(0, end - length);
    }
    return {first, end};
}

} // namespace

void BrushDab::Prepare(const Image& tip, int width, int height, Color tint, bool erase) {
    m_Erase = erase;
    if (tip.Empty() || width < 1 || height < 1) {
        m_Width = m_Height = 0;
        m_Colour.clear();
        m_Keep.clear();
        m_RowSpans.clear();
        return;
    }
    m_Width = width;
    m_Height = height;
    m_Colour.resize(RowBytes() * static_cast<size_t>(height));
    m_Keep.resize(m_Colour.size());
    m_RowSpans.resize(static_cast<size_t>(height));
    PadTip(m_Tip, tip);

    // Several samples per dab pixel when the tip shrinks, so small dabs of a big tip keep its shape.
    const int tipW = tip.Width(), tipH = tip.Height();
    const int samplesX =
        std::clamp(static_cast<int>(std::ceil(static_cast<float>(tipW) / static_cast<float>(width))), 1, 4);
    const int samplesY =
        std::clamp(static_cast<int>(std::ceil(static_cast<float>(tipH) / static_cast<float>(height))), 1, 4);
    AxisTaps(m_TapsX, width, tipW, samplesX);
    AxisTaps(m_TapsY, height, tipH, samplesY);

    const float tintA = std::clamp(tint.a, 0.0f, 1.0f);
    const RowSampler sample{.tip = m_Tip.data(),
                            .rowFloats = (static_cast<size_t>(tipW) + 2) * 4,
                            .tapsX = m_TapsX.data(),
                            .tapsY = m_TapsY.data(),
                            .samplesX = samplesX,
                            .samplesY = samplesY,
                            .weight = 1.0f / static_cast<float>(samplesX * samplesY),
                            .tintR = std::clamp(tint.r, 0.0f, 1.0f) * tintA,
                            .tintG = std::clamp(tint.g, 0.0f, 1.0f) * tintA,
                            .tintB = std::clamp(tint.b, 0.0f, 1.0f) * tintA,
                            .tintA = tintA,
                            .erase = erase};
    for (int y = 0; y < height; ++y) {
        const size_t at = static_cast<size_t>(y) * RowBytes();
        sample(y, width, m_Colour.data() + at, m_Keep.data() + at);
        m_RowSpans[static_cast<size_t>(y)] = ChangedSpan(KeepRow(y), width);
    }
}

} // namespace Engine::TexPaint
