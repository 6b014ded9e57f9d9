#include "engine/texpaint/BrushDab.h"

#include <algorithm>
#include <cmath>

namespace Engine::TexPaint {

namespace {

// Premultiplied RGBA of the tip, 0..1, with bilinear filtering; outside the tip is transparent.
struct TipSampler {
    const Image& tip;

    Color Texel(int x, int y) const {
        if (x < 0 || y < 0 || x >= tip.Width() || y >= tip.Height()) return Color::Clear();
        const Color c = tip.GetPixel(x, y);
        return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    }

    Color Bilinear(float u, float v) const {
        const float fx = u - 0.5f, fy = v - 0.5f;
        const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        const Color top = Color::Lerp(Texel(x0, y0), Texel(x0 + 1, y0), tx);
        const Color bottom = Color::Lerp(Texel(x0, y0 + 1), Texel(x0 + 1, y0 + 1), tx);
        return Color::Lerp(top, bottom, ty);
    }
};

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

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

    const TipSampler sampler{tip};
    const float stepX = static_cast<float>(tip.Width()) / static_cast<float>(width);
    const float stepY = static_cast<float>(tip.Height()) / static_cast<float>(height);
    // Several samples per dab pixel when the tip shrinks, so small dabs of a big tip keep its shape.
    const int samplesX = std::clamp(static_cast<int>(std::ceil(stepX)), 1, 4);
    const int samplesY = std::clamp(static_cast<int>(std::ceil(stepY)), 1, 4);
    const float weight = 1.0f / static_cast<float>(samplesX * samplesY);

    for (int y = 0; y < height; ++y) {
        uint8_t* colour = m_Colour.data() + static_cast<size_t>(y) * RowBytes();
        uint8_t* keep = m_Keep.data() + static_cast<size_t>(y) * RowBytes();
        for (int x = 0; x < width; ++x, colour += 4, keep += 4) {
            Color sum = Color::Clear();
            for (int sy = 0; sy < samplesY; ++sy) {
                const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / static_cast<float>(samplesY)) * stepY;
                for (int sx = 0; sx < samplesX; ++sx) {
                    const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / static_cast<float>(samplesX)) * stepX;
                    const Color s = sampler.Bilinear(u, v);
                    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
                }
            }
            const Color premultiplied{sum.r * weight, sum.g * weight, sum.b * weight, sum.a * weight};
            if (erase) {
                const uint8_t strength = ToByte(premultiplied.a);
                colour[0] = colour[1] = colour[2] = colour[3] = 0;
                keep[0] = keep[1] = keep[2] = static_cast<uint8_t>(255 - strength);
            } else {
                const float alpha = std::clamp(premultiplied.a * tint.a, 0.0f, 1.0f);
                const uint8_t a = ToByte(alpha);
                // Premultiplied colour never above the dab's own alpha, so colour + kept part stays within 255.
                auto channel = [&](float value, float tintChannel) {
                    return std::min(ToByte(value * std::clamp(tintChannel, 0.0f, 1.0f) * std::clamp(tint.a, 0.0f, 1.0f)), a);
                };
                colour[0] = channel(premultiplied.r, tint.r);
                colour[1] = channel(premultiplied.g, tint.g);
                colour[2] = channel(premultiplied.b, tint.b);
                colour[3] = 0;
                keep[0] = keep[1] = keep[2] = static_cast<uint8_t>(255 - a);
            }
            keep[3] = 255;
        }
        // Only the part of the row that changes anything is blended.
        const uint8_t* row = KeepRow(y);
        int first = 0, end = width;
        while (first < end && row[4 * first] == 255 && row[4 * first + 1] == 255 && row[4 * first + 2] == 255) ++first;
        while (end > first && row[4 * end - 4] == 255 && row[4 * end - 3] == 255 && row[4 * end - 2] == 255) --end;
        // Widened with unchanged pixels to whole blocks of 8 (32 bytes), so the row blends in whole vector steps.
        if (first < end) {
            const int length = (end - first + 7) / 8 * 8;
            end = std::min(width, first + length);
            first = std::max(0, end - length);
        }
        m_RowSpans[static_cast<size_t>(y)] = {first, end};
    }
}

} // namespace Engine::TexPaint
