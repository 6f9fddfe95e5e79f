/*
 * Manages by hand which member of the storage union is alive: the in-place slots, or a heap block
 * once the list has grown. The capacity tells them apart, so it changes together with the block
 * pointer.
 */
#include "creature_ai/StateTriggers.h"

#include <new>
#include <utility>

#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

StateTriggers::StateTriggers() {
  for (uint32_t i = 0; i < kInPlace; ++i) new (&store_.local[i]) value_type();
}

StateTriggers::~StateTriggers() {
  clear();
  if (inPlace()) {
    for (uint32_t i = 0; i < kInPlace; ++i) store_.local[i].~value_type();
  } else {
    delete[] store_.block;
  }
}

void StateTriggers::reserve(size_t count) {
  if (count <= capacity_) return;
  auto* block = new value_type[count];
  value_type* from = items();
  // Entries move out before the slots are destroyed, since the block pointer reuses their bytes.
  for (uint32_t i = 0; i < size_; ++i) block[i] = std::move(from[i]);
  if (inPlace()) {
    for (uint32_t i = 0; i < kInPlace; ++i) store_.local[i].~value_type();
  } else {
    delete[] store_.block;
  }
  store_.block = block;
  capacity_ = static_cast<uint32_t>(count);
}

void StateTriggers::push_back(value_type trigger) {
  // The third entry grows the room from 2 to 4.
  if (size_ == capacity_) reserve(size_t{capacity_} * 2);
  items()[size_] = std::move(trigger);
  ++size_;
}

void StateTriggers::clear() {
  value_type* at = items();
  for (uint32_t i = 0; i < size_; ++i) at[i].reset();
  size_ = 0;
}

}  // namespace CreatureMind
