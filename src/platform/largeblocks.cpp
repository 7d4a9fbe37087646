#include "largeblocks.h"

// Defines __GLIBC__ where the C library is glibc.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// glibc's own starting values, which it may have raised already.
constexpr int LargeBlockBytes = 128 * 1024;
constexpr int KeptFreeBytes = 128 * 1024;

} // namespace

void returnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    // The free space kept at the top of a pool, which glibc raises along with the size above.
    mallopt(M_TRIM_THRESHOLD, KeptFreeBytes);
#endif
}
