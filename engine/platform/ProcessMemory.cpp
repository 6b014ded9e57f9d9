#include "engine/platform/ProcessMemory.h"

#include <cstdio>
#include <cstdlib> // defines __GLIBC__ where the C library is glibc
#include <cstring>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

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
    // Lines "VmRSS:  123456 kB" and "VmHWM: ..." of /proc/self/status (about 1.5 KB), read into the stack:
    // the soak reads this every frame, and a stream's buffer would be a heap block made and freed each time.
    const int status = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (status >= 0) {
        char text[8192];
        size_t length = 0;
        for (ssize_t got = 0; length < sizeof text - 1; length += static_cast<size_t>(got)) {
            got = ::read(status, text + length, sizeof text - 1 - length);
            if (got <= 0) break;
        }
        ::close(status);
        text[length] = '\0';
        for (const char* line = text; *line;) {
            unsigned long kib = 0;
            if (std::sscanf(line, "VmRSS: %lu kB", &kib) == 1) memory.residentBytes = size_t{kib} * 1024;
            if (std::sscanf(line, "VmHWM: %lu kB", &kib) == 1) memory.peakBytes = size_t{kib} * 1024;
            const char* end = std::strchr(line, '\n');
            if (!end) break;
            line = end + 1;
        }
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
