#include "Prefault.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

void prefaultPages(void* data, qsizetype size) {
#ifdef MADV_POPULATE_WRITE
    // Below this the pages are mostly those the heap has in use already.
    constexpr qsizetype worthwhile = 256 * 1024;
    if (size < worthwhile)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = (std::uintptr_t(data) + page - 1) & ~(page - 1);
    const auto end = (std::uintptr_t(data) + std::uintptr_t(size)) & ~(page - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}
