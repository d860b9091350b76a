#include "base/memory.h"

#include <mutex>

// Under the address sanitizer the allocator is the sanitizer's, which these settings are not for.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define MERIDOX_TUNE_ALLOCATOR 1
#include <malloc.h>
#endif

namespace Memory {

// Pictures, sounds and the resource packs pass through buffers of megabytes that live a moment, decoded on
// many threads. The allocator would keep each thread's pool at its own peak, and would move the size from
// which a buffer is mapped up to the largest freed so far, so that those buffers came out of the pools and
// stayed there: the threads share two pools here, and every buffer of half a megabyte or more is mapped, and
// given back when it is freed. The free top of a pool is left to `giveBackFree`: given back as soon as it
// passed 128 kB, as it then would be, it would be taken again in the next frame, which doubled the processor
// time of a late turn.
void keepLean() {
#if defined(MERIDOX_TUNE_ALLOCATOR)
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_ARENA_MAX, 2);
        mallopt(M_MMAP_THRESHOLD, 512 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    });
#endif
}

void giveBackFree() {
#if defined(MERIDOX_TUNE_ALLOCATOR)
    malloc_trim(0);
#endif
}

}  // namespace Memory
