#pragma once
#include <cstddef>

namespace Engine {

// This process's memory, from the system's and the allocator's own accounting; 0 where they do not tell.
struct ProcessMemory {
    size_t residentBytes = 0; // now
    size_t peakBytes = 0;     // the most resident since the process began
    // Bytes handed out by malloc/new and not freed yet: what the program itself holds.
    size_t heapInUseBytes = 0;
    // Bytes the allocator has taken from the system for the heap, in use or not: under AddressSanitizer this
    // includes freed blocks held in its quarantine; under glibc, freed memory kept for reuse.
    size_t heapHeldBytes = 0;

    static ProcessMemory Read();
    // The resident figures only (one read of /proc/self/status), cheap enough for every frame.
    static ProcessMemory ReadResident();
};

} // namespace Engine
