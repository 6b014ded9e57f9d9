#pragma once
#include <cstddef>

namespace Engine::TexPaint {

// Asks the system to back the whole 2 MiB pages lying inside [data, data + size) with huge pages, so that the
// 30-odd rows of a dab (4 KiB apart on a 1024 px picture) need one TLB entry instead of one each. Pages already
// in memory are collapsed into a huge page at once where the system can. Only advice: nothing changes in the
// bytes, and without transparent huge pages (or on other systems) it does nothing. Memory smaller than a huge
// page, or the ends of it outside whole huge pages, are left as they are.
void AskForHugePages(void* data, size_t size);

} // namespace Engine::TexPaint
