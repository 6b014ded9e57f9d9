#pragma once

namespace Engine {

// Asks the C library to keep freed memory for reuse instead of handing it back to the system at once: every
// scene change frees and makes atlases and pictures of 1 to 4 MiB, and memory fresh from the system costs a page
// fault and a zero fill per page on first touch (about 85 % of building the home screen's eight looks, see
// docs/performance.md). The old scene is freed before the new one is built, so the new scene reuses the old
// one's pages. Does nothing where the C library has no such settings.
void KeepFreedMemoryForReuse();

// Hands back to the system the freed memory the C library holds (whole free pages anywhere in its heap), so that
// what one scene freed and the next did not take is not kept resident for the rest of the run. Called once a
// scene change has been built; a few milliseconds. Does nothing where the C library cannot.
void ReturnFreedMemory();

} // namespace Engine
