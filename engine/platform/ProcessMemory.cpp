#include "engine/platform/ProcessMemory.h"

#include <cstdio>
#include <cstring>

namespace Engine {

ProcessMemory ProcessMemory::Read() {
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

} // namespace Engine
