#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// RGBA8: 4 bytes per pixel, 0..255, not premultiplied. RGBAFloat: 4 floats per pixel, kept exactly as set.
enum class PixelFormat { RGBA8, RGBAFloat };

// A grid of pixels, row 0 at the top (the order of PNG files and SDL surfaces), rows stored one
// after the other without padding. A plain value: copying copies the pixels.
class Image {
public:
    Image() = default;
    // Filled with transparent black. A width or height of 0 or less gives an empty image.
    Image(int width, int height, PixelFormat format = PixelFormat::RGBA8);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    PixelFormat Format() const { return m_Format; }
    bool Empty() const { return m_Width == 0 || m_Height == 0; }
    size_t PixelCount() const { return static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height); }

    // Outside the image GetPixel answers transparent black and SetPixel does nothing.
    // RGBA8 images clamp channels to 0..1 and round to the nearest of 256 steps (NaN becomes 0).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    // All pixels, row by row from the top.
    std::vector<Color> GetPixels() const;
    // Needs exactly Width() * Height() colours; otherwise returns false and changes nothing.
    bool SetPixels(const std::vector<Color>& pixels);

    // Raw storage of the image's own format; the other accessor is empty.
    std::span<uint8_t> Bytes() { return m_Bytes; }
    std::span<const uint8_t> Bytes() const { return m_Bytes; }
    std::span<float> Floats() { return m_Floats; }
    std::span<const float> Floats() const { return m_Floats; }

    // A copy in the given format (a plain copy when the format is already that one).
    [[nodiscard]] Image ConvertTo(PixelFormat format) const;

    bool operator==(const Image&) const = default;

private:
    size_t Index(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4;
    }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }

    int m_Width = 0;
    int m_Height = 0;
    PixelFormat m_Format = PixelFormat::RGBA8;
    std::vector<uint8_t> m_Bytes;
    std::vector<float> m_Floats;
};

} // namespace Engine
