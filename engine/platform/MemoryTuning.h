#pragma once

namespace Engine {

// Asks the C library to keep freed memory for reuse instead of handing it back to the system at once: every
// scene change frees and makes atlases and pictures of 1 to 4 MiB, and memory fresh from the system costs a page
// fault and a zero fill per page on first touch (about 85 % of building the home screen's eight looks, see
// docs/performance.md). Peak memory is unchanged; the resident size stays near the peak. Does nothing where the
// C library has no such settings.
void KeepFreedMemoryForReuse();

} // namespace Engine
