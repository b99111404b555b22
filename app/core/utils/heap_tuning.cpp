#include "core/utils/heap_tuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvo {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    constexpr int kKeptTop = 64 << 20;         // what the heap keeps at its top before giving memory back
    constexpr int kLargestFromHeap = 32 << 20;  // larger blocks are mapped on their own (the library's cap)
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
#endif
}

}  // namespace tarvo
