#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {

void AssertionFailed(const char* condition, const char* file, int line) {
    // Straight to stderr, unbuffered: the log may be captured or filtered, and the process ends here.
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace Engine
