#include "engine/core/Object.h"

#include <mutex>
#include <new>
#include <vector>

#include "engine/core/ObjectIds.h"

namespace engine {

namespace detail {
namespace {
// Liveness records, carved from blocks that are kept for good; a freed
// record waits in a free list for the next object that needs one.
union LivenessSlot {
  LivenessSlot* next;
  alignas(Liveness) unsigned char bytes[sizeof(Liveness)];
};
struct LivenessPool {
  static constexpr std::size_t kSlotsPerBlock = 1024;
  std::mutex mutex;
  LivenessSlot* free = nullptr;
  std::vector<LivenessSlot*> blocks;  // reachable, so never counted as leaked
};
LivenessPool& Pool() {
  static auto* pool = new LivenessPool();  // never destroyed: Refs may end after every static
  return *pool;
}
}  // namespace

Liveness* NewLiveness() {
  LivenessPool& pool = Pool();
  LivenessSlot* slot;
  {
    std::lock_guard lock(pool.mutex);
    if (!pool.free) {
      auto* block = new LivenessSlot[LivenessPool::kSlotsPerBlock];
      pool.blocks.push_back(block);
      for (std::size_t i = LivenessPool::kSlotsPerBlock; i-- > 0;) {
        block[i].next = pool.free;
        pool.free = &block[i];
      }
    }
    slot = pool.free;
    pool.free = slot->next;
  }
  return new (slot->bytes) Liveness();
}

void FreeLiveness(Liveness* l) {
  l->~Liveness();
  auto* slot = reinterpret_cast<LivenessSlot*>(l);
  LivenessPool& pool = Pool();
  std::lock_guard lock(pool.mutex);
  slot->next = pool.free;
  pool.free = slot;
}
}  // namespace detail

Object::Object() : id_(detail::NextObjectId()) {}

Object::Object(const Object&) : id_(detail::NextObjectId()) {}

void Object::MakeLiveness() const {
  liveness_ = detail::NewLiveness();
  liveness_->alive = alive_;
}

Object::~Object() {
  MarkDead();
  if (liveness_) detail::LetGo(liveness_);
}

void Object::MarkDead() {
  alive_ = false;
  if (liveness_) liveness_->alive = false;
}

}  // namespace engine
