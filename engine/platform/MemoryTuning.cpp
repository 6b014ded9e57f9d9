#include "engine/platform/MemoryTuning.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks below 32 MiB come from the heap (not a mapping of their own that is unmapped when freed), and the
    // heap's free top is given back only beyond 256 MiB.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024); // the largest value the library takes
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    // Under AddressSanitizer the sanitizer's own allocator serves the program and this trims an unused heap.
    malloc_trim(0);
#endif
}

} // namespace Engine
