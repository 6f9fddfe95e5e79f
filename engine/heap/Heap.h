#pragma once
// engine::heap: which allocator the program runs on and what it holds.
//
//   const size_t before = engine::heap::BytesInUse();
//   SpawnCreatures();   // engine::heap::BytesInUse() - before: what they took
//
// Programs link the engine's heap settings (the `engine_heap` object library)
// to run on jemalloc, which keeps blocks of one size together and backs its
// memory with transparent huge pages: a frame of thousands of objects then
// walks far fewer pages. A build with the address sanitizer keeps the system
// allocator (the sanitizer brings its own), and so does a program that does
// not link the settings.
#include <cstddef>

namespace engine::heap {

// "jemalloc" or "system".
const char* AllocatorName();

// Bytes the program's allocations hold now (what was asked for, rounded to
// the allocator's block sizes), over every thread.
size_t BytesInUse();

}  // namespace engine::heap
