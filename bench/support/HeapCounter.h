#pragma once
// Heap figures for benchmarks: how many allocations a stretch of code makes
// and how many bytes the heap holds. Include it from exactly one source file
// of a benchmark program: it replaces the global operator new and delete of
// that program with counting ones (they forward to malloc and free).
//
//   const uint64_t before = benchheap::Allocations();
//   Tick();
//   state.counters["allocs"] = double(benchheap::Allocations() - before);
#include "engine/heap/Heap.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace benchheap {

inline std::atomic<uint64_t>& Counter() {
  static std::atomic<uint64_t> n{0};
  return n;
}
// Allocations made through operator new so far.
inline uint64_t Allocations() { return Counter().load(std::memory_order_relaxed); }
// Bytes in use on the heap now (every malloc, not only operator new).
inline size_t BytesInUse() { return engine::heap::BytesInUse(); }

inline void* Allocate(std::size_t n) {
  Counter().fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
inline void* AllocateAligned(std::size_t n, std::align_val_t a) {
  Counter().fetch_add(1, std::memory_order_relaxed);
  const std::size_t align = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}

}  // namespace benchheap

void* operator new(std::size_t n) { return benchheap::Allocate(n); }
void* operator new[](std::size_t n) { return benchheap::Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return benchheap::AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return benchheap::AllocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
