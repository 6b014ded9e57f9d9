#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace Engine::TexPaint {

// A brush tip made ready to be laid many times: resampled to the dab's size in picture pixels, tinted, and
// turned into per-byte blend factors, so that laying it is one multiply-add per byte of the picture.
// Preparing again at the same size reuses the memory.
class BrushDab {
public:
    // Where a sample along one axis falls between two texels of the prepared tip: the first texel's index and
    // the weight of the second (Prepare's bookkeeping).
    struct Tap {
        int index;
        float weight;
    };

    // Resamples the tip (any format; area-averaged when it shrinks) to width x height pixels. A brush dab
    // lays tip colour x tint with alpha tip alpha x tint alpha; an erasing dab uses the tip's alpha alone as
    // the strength with which the source comes back. Sizes < 1 or an empty tip give an empty dab.
    void Prepare(const Image& tip, int width, int height, Color tint, bool erase);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Empty() const { return m_Width == 0 || m_Height == 0; }
    bool Erases() const { return m_Erase; }

    // 4 x Width() bytes per row, rows from the top, RGBA order.
    // Brush: the dab's colour premultiplied by its alpha (0 in the alpha channel).
    const uint8_t* ColourRow(int y) const { return m_Colour.data() + static_cast<size_t>(y) * RowBytes(); }
    // How much of the pixel under the dab stays, of 255: 255 - dab alpha in the colour channels, 255 in the
    // alpha channel (a dab never changes the picture's alpha).
    const uint8_t* KeepRow(int y) const { return m_Keep.data() + static_cast<size_t>(y) * RowBytes(); }
    // The pixels [first, end) of row y holding everything the row changes (outside them the keep factor is
    // 255), widened to whole blocks of 8 pixels where the dab is wide enough; first == end for a row that
    // changes nothing.
    int RowFirst(int y) const { return m_RowSpans[static_cast<size_t>(y)].first; }
    int RowEnd(int y) const { return m_RowSpans[static_cast<size_t>(y)].second; }
    // The spans of all rows, [first, end) as above, for kernels that read them without a call per row.
    const std::pair<int, int>* RowSpans() const { return m_RowSpans.data(); }

private:
    size_t RowBytes() const { return static_cast<size_t>(m_Width) * 4; }

    int m_Width = 0;
    int m_Height = 0;
    bool m_Erase = false;
    std::vector<uint8_t> m_Colour;
    std::vector<uint8_t> m_Keep;
    std::vector<std::pair<int, int>> m_RowSpans;
    // Scratch of Prepare, kept so that preparing again reuses the memory: the padded premultiplied tip and the
    // sample positions along each axis.
    std::vector<float> m_Tip;
    std::vector<Tap> m_TapsX, m_TapsY;
};

} // namespace Engine::TexPaint
