#include "engine/app/Allocator.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif
#if defined(__EMSCRIPTEN__)
#include <emscripten/heap.h>
#endif
#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#endif

namespace engine {
namespace {

constexpr double kMb = 1024.0 * 1024.0;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from raising it after each large free, which
    // would put the next level's large blocks back on the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

MemoryUse MeasureMemory() {
    MemoryUse use;
#if defined(__linux__)
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (statm >> pages >> resident) use.resident = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMb;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) use.peakResident = static_cast<double>(usage.ru_maxrss) * 1024.0 / kMb;
#endif
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    use.heapInUse = static_cast<double>(info.uordblks + info.hblkhd) / kMb;
    use.heapFree = static_cast<double>(info.fordblks) / kMb;
#endif
#if defined(__EMSCRIPTEN__)
    // The page's WebAssembly memory: it grows and never shrinks, so it is its own peak.
    use.resident = static_cast<double>(emscripten_get_heap_size()) / kMb;
    use.peakResident = use.resident;
    const struct mallinfo info = mallinfo();
    use.heapInUse = static_cast<double>(info.uordblks) / kMb;
    use.heapFree = static_cast<double>(info.fordblks) / kMb;
#endif
    return use;
}

}  // namespace engine
