#include "engine/texpaint/HugePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Engine::TexPaint {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
namespace {
#if defined(MADV_COLLAPSE)
constexpr int COLLAPSE = MADV_COLLAPSE;
#else
// Linux 6.1's value; C library headers older than the kernel lack the name, and older kernels refuse the advice.
constexpr int COLLAPSE = 25;
#endif
} // namespace
#endif

void AskForHugePages([[maybe_unused]] void* data, [[maybe_unused]] size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t HUGE_PAGE = uintptr_t{2} << 20;
    const uintptr_t start = (reinterpret_cast<uintptr_t>(data) + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) / HUGE_PAGE * HUGE_PAGE;
    if (end <= start) return;
    void* pages = reinterpret_cast<void*>(start);
    // Failures are no fault: the memory keeps its ordinary pages.
    madvise(pages, end - start, MADV_HUGEPAGE);
    // Pages touched before the advice would otherwise wait for the kernel's background collapse.
    madvise(pages, end - start, COLLAPSE);
#endif
}

} // namespace Engine::TexPaint
