#include "engine/texpaint/SourceRows.h"

#include <cstring>
#include <new>
#include <string>

#include "engine/core/Log.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Engine::TexPaint {

namespace {
constexpr size_t PAGE = 4096;
constexpr size_t HUGE_PAGE = size_t{2} << 20;
// Where the copy starts relative to the painted picture, modulo a page: half a page, so the L1 set of a
// source row (address bits 6..11) differs from that of the painted row at the same place.
constexpr size_t SET_OFFSET = PAGE / 2;
} // namespace

bool SourceRows::Assign(const Image& rgba8, const uint8_t* painted) {
    m_Block.reset();
    m_Rows = nullptr;
    m_Size = 0;
    const size_t size = rgba8.Bytes().size();
    if (size == 0) return true;
    // Pictures of a huge page or more start on a huge page boundary, so that their pages can be huge ones. Room
    // for the alignment and for the offset of up to a page is taken with the copy.
    const size_t alignment = size >= HUGE_PAGE ? HUGE_PAGE : PAGE;
    m_Block.reset(new (std::nothrow) uint8_t[size + PAGE + alignment]);
    if (!m_Block) {
        Log::Error("Paint canvas: no memory for a copy of its source (" + std::to_string(size) + " bytes)");
        return false;
    }
    const uintptr_t start = reinterpret_cast<uintptr_t>(m_Block.get());
    uint8_t* block = m_Block.get() + (alignment - start % alignment) % alignment;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only advice: without transparent huge pages the copy lies on ordinary pages. Only whole huge pages of the
    // picture are asked for, so the few KiB that the offset pushes past them do not take a 2 MiB page.
    if (alignment == HUGE_PAGE) madvise(block, size / HUGE_PAGE * HUGE_PAGE, MADV_HUGEPAGE);
#endif
    const size_t paintedPhase = reinterpret_cast<uintptr_t>(painted) % PAGE;
    const size_t offset = (paintedPhase + SET_OFFSET) % PAGE;
    uint8_t* rows = block + offset;
    std::memcpy(rows, rgba8.Bytes().data(), size);
    m_Rows = rows;
    m_Size = size;
    return true;
}

} // namespace Engine::TexPaint
