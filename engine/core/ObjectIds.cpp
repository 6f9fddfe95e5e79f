/*
 * Hands out ids from the calling thread's innermost open range, or from one process-wide counter
 * when that range is absent or used up.
 */
#include "engine/core/ObjectIds.h"

#include <atomic>

namespace engine::detail {
namespace {
std::atomic<int> g_nextId{1};
thread_local ObjectIdRange* t_range = nullptr;
}  // namespace

int NextObjectId() {
  if (ObjectIdRange* r = t_range; r && r->left_ > 0) {
    --r->left_;
    return r->next_++;
  }
  return g_nextId++;
}

int ReserveObjectIds(int count) {
  if (count <= 0) return 0;
  // All or nothing: with 2 ids left, a request for 3 takes a new block and leaves those 2.
  if (ObjectIdRange* r = t_range; r && r->left_ >= count) {
    const int first = r->next_;
    r->next_ += count;
    r->left_ -= count;
    return first;
  }
  return g_nextId.fetch_add(count);
}

ObjectIdRange::ObjectIdRange(int first, int count)
    : next_(first), left_(first > 0 && count > 0 ? count : 0), outer_(t_range) {
  t_range = this;
}

ObjectIdRange::~ObjectIdRange() { t_range = outer_; }

}  // namespace engine::detail
