/*
 * Stores RGBA pixels either as bytes or as floats, with m_Format deciding which of the two buffers
 * is filled. Colours pass through ToByte() and FromByte() on their way into and out of the byte
 * buffer, so callers see floats in both formats. Pixel lists run row by row from y = 0.
 */
#include "engine/render/Image.h"

#include <cmath>

namespace Engine {
namespace {
// Clamps to 0..1 and rounds to the nearest: 0.5 gives 127.5 and so 128, which FromByte() reads as
// about 0.502.
uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0; // also NaN
    if (channel >= 1.0f) return 255;
    return static_cast<uint8_t>(std::lround(channel * 255.0f));
}

float FromByte(uint8_t channel) { return static_cast<float>(channel) / 255.0f; }
} // namespace

Image::Image(int width, int height, PixelFormat format) : m_Format(format) {
    // A size that holds no pixel leaves both buffers empty.
    if (width <= 0 || height <= 0) return;
    m_Width = width;
    m_Height = height;
    const size_t channels = PixelCount() * 4;
    if (format == PixelFormat::RGBA8)
        m_Bytes.assign(channels, 0);
    else
        m_Floats.assign(channels, 0.0f);
}

Color Image::GetPixel(int x, int y) const {
    if (!Inside(x, y)) return Color::Clear();
    const size_t i = Index(x, y);
    if (m_Format == PixelFormat::RGBA8)
        return {FromByte(m_Bytes[i]), FromByte(m_Bytes[i + 1]), FromByte(m_Bytes[i + 2]), FromByte(m_Bytes[i + 3])};
    return {m_Floats[i], m_Floats[i + 1], m_Floats[i + 2], m_Floats[i + 3]};
}

void Image::SetPixel(int x, int y, Color color) {
    if (!Inside(x, y)) return;
    const size_t i = Index(x, y);
    if (m_Format == PixelFormat::RGBA8) {
        m_Bytes[i] = ToByte(color.r);
        m_Bytes[i + 1] = ToByte(color.g);
        m_Bytes[i + 2] = ToByte(color.b);
        m_Bytes[i + 3] = ToByte(color.a);
    } else {
        // Floats are kept as given, also beyond 0..1.
        m_Floats[i] = color.r;
        m_Floats[i + 1] = color.g;
        m_Floats[i + 2] = color.b;
        m_Floats[i + 3] = color.a;
    }
}

std::vector<Color> Image::GetPixels() const {
    std::vector<Color> pixels;
    pixels.reserve(PixelCount());
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) pixels.push_back(GetPixel(x, y));
    return pixels;
}

bool Image::SetPixels(const std::vector<Color>& pixels) {
    // Refused before the first write, so a wrong count leaves the image as it was.
    if (pixels.size() != PixelCount()) return false;
    size_t n = 0;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) SetPixel(x, y, pixels[n++]);
    return true;
}

Image Image::ConvertTo(PixelFormat format) const {
    if (format == m_Format) return *this;
    Image converted(m_Width, m_Height, format);
    if (format == PixelFormat::RGBA8) {
        // Both buffers hold the channels in the same order, so one index serves both. Values
        // outside 0..1 are lost here: 1.7 becomes 255 and would come back as 1.
        for (size_t i = 0; i < m_Floats.size(); ++i) converted.m_Bytes[i] = ToByte(m_Floats[i]);
    } else {
        for (size_t i = 0; i < m_Bytes.size(); ++i) converted.m_Floats[i] = FromByte(m_Bytes[i]);
    }
    return converted;
}

} // namespace Engine
