// The physics area hands Bullet its memory straight from the heap: every
// block comes aligned as Bullet asks, and goes back the way it came.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <LinearMath/btAlignedAllocator.h>

namespace {

TEST(PhysicsMemory, BulletBlocksAreAlignedAsAsked) {
  for (int alignment : {4, 8, 16, 32, 64, 128}) {
    for (size_t size : {size_t(1), size_t(24), size_t(100), size_t(4096)}) {
      SCOPED_TRACE(std::to_string(alignment) + " / " + std::to_string(size));
      void* p = btAlignedAlloc(size, alignment);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % static_cast<uintptr_t>(alignment), 0u);
      std::memset(p, 0xab, size);  // all of it is ours
      btAlignedFree(p);
    }
  }
}

}  // namespace
