#include "engine/app/Allocator.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from raising it after each large free, which
    // would put the next level's large blocks back on the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace engine
