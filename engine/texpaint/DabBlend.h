#pragma once
#include <cstddef>
#include <cstdint>

namespace Engine::TexPaint {

// The two byte kernels of painting, over `count` bytes of one row (RGBA, any number of pixels).
//   Brush: picture = colour + picture x keep / 255
//   Erase: picture = (picture x keep + source x (255 - keep)) / 255
// Divisions round to the nearest; keep 255 leaves a byte exactly as it was, keep 0 gives exactly the
// colour (brush) or the source (erase).
void BlendBrushRow(uint8_t* picture, const uint8_t* colour, const uint8_t* keep, size_t count);
void BlendEraseRow(uint8_t* picture, const uint8_t* source, const uint8_t* keep, size_t count);

class BrushDab;

// Where the rows of a dab land on a picture (RGBA8, `pitch` bytes a row): picture row r of the area is
// pictureRow + r x pitch and takes dab row dabRow0 + r; dab column c lies at picture column left + c, and only
// the dab columns [clipFirst, clipEnd) lie on the picture. For an erasing dab sourceRow is the same place in
// the source picture.
struct DabPlacement {
    uint8_t* pictureRow = nullptr;
    const uint8_t* sourceRow = nullptr;
    size_t pitch = 0;
    int left = 0;
    int dabRow0 = 0;
    int rows = 0;
    int clipFirst = 0;
    int clipEnd = 0;
};

// Lays the whole dab with the kernel its kind needs (brush or erase), each row over the part that changes
// something. One dispatch per dab, so small dabs do not pay a call per row.
void BlendDab(const BrushDab& dab, const DabPlacement& placement);

} // namespace Engine::TexPaint
