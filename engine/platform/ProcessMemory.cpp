#include "engine/platform/ProcessMemory.h"

#include <cstdio>
#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator statistics (its runtime defines them; declared here because GCC ships no header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" size_t __sanitizer_get_heap_size();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

ProcessMemory ProcessMemory::ReadResident() {
    ProcessMemory memory;
#ifdef __linux__
    // Lines "VmRSS:  123456 kB" and "VmHWM: ..." of /proc/self/status.
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned long kib = 0;
            if (std::sscanf(line, "VmRSS: %lu kB", &kib) == 1) memory.residentBytes = size_t{kib} * 1024;
            if (std::sscanf(line, "VmHWM: %lu kB", &kib) == 1) memory.peakBytes = size_t{kib} * 1024;
        }
        std::fclose(status);
    }
#endif
    return memory;
}

ProcessMemory ProcessMemory::Read() {
    ProcessMemory memory = ReadResident();
#if defined(__SANITIZE_ADDRESS__)
    memory.heapInUseBytes = __sanitizer_get_current_allocated_bytes();
    memory.heapHeldBytes = __sanitizer_get_heap_size();
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    // Blocks of the heap in use plus blocks mapped on their own; held: the heap's arena plus those mappings.
    const struct mallinfo2 info = mallinfo2();
    memory.heapInUseBytes = info.uordblks + info.hblkhd;
    memory.heapHeldBytes = info.arena + info.hblkhd;
#endif
    return memory;
}

} // namespace Engine
