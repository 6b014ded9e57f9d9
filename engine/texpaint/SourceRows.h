#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/Image.h"

namespace Engine::TexPaint {

// The canvas's own RGBA8 copy of its source, the picture an eraser brings back, placed where reading it beside
// the painted picture costs least. An erasing dab reads the same rows of both pictures; with rows a whole
// 4 KiB page long they share their low 12 address bits and so compete for the same L1 cache sets. The copy
// starts half a page (2 KiB) away from the painted picture modulo 4 KiB, so the two rows of a place fall into
// different sets, and a copy of 2 MiB or more asks the system for 2 MiB pages, so the 30-odd rows of a dab
// need one TLB entry instead of one each. Same pitch as the painted picture (width x 4 bytes).
class SourceRows {
public:
    // Copies the picture (RGBA8) and places the copy relative to `painted`, the first byte of the painted
    // picture. False, with one log line, when the memory cannot be had; the copy is empty then.
    bool Assign(const Image& rgba8, const uint8_t* painted);

    bool Empty() const { return m_Rows == nullptr; }
    const uint8_t* Data() const { return m_Rows; }
    size_t Size() const { return m_Size; }

private:
    std::unique_ptr<uint8_t[]> m_Block;
    const uint8_t* m_Rows = nullptr;
    size_t m_Size = 0;
};

} // namespace Engine::TexPaint
