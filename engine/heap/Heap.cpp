#include "engine/heap/Heap.h"

#include <malloc.h>

#if defined(QM_WITH_JEMALLOC)
#include <jemalloc/jemalloc.h>

#include <cstdint>

// Read by jemalloc when the program starts. Huge pages for the blocks and
// for jemalloc's own tables: at a few thousand creatures a frame touches
// tens of megabytes spread over the heap, and 4 KB pages make most of those
// reads miss the address cache as well.
extern "C" {
const char* malloc_conf = "thp:always,metadata_thp:auto";
}
#endif

namespace engine::heap {

const char* AllocatorName() {
#if defined(QM_WITH_JEMALLOC)
  return "jemalloc";
#else
  return "system";
#endif
}

size_t BytesInUse() {
#if defined(QM_WITH_JEMALLOC)
  // The figures are refreshed when the epoch moves.
  uint64_t epoch = 1;
  size_t len = sizeof epoch;
  mallctl("epoch", &epoch, &len, &epoch, len);
  size_t allocated = 0;
  len = sizeof allocated;
  if (mallctl("stats.allocated", &allocated, &len, nullptr, 0) != 0) return 0;
  return allocated;
#else
  return mallinfo2().uordblks;
#endif
}

}  // namespace engine::heap
