#pragma once
#include <cstddef>

namespace Engine {

// This process's resident memory, from the system's own accounting; 0 where the system does not tell.
struct ProcessMemory {
    size_t residentBytes = 0; // now
    size_t peakBytes = 0;     // the most since the process began

    static ProcessMemory Read();
};

} // namespace Engine
