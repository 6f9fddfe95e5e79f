#include "foundation/TimerManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"

namespace qmgame {

static_assert(sizeof(TimerManager) <= 64, "a manager fills one cache line");

namespace {
using Block = std::allocator<std::shared_ptr<Timer>>;
}

TimerManager::TimerManager() : one_() {}

// A copied object starts with no timers: their callbacks belong to the
// original's owner.
TimerManager::TimerManager(const TimerManager& other) : engine::Behaviour(other), one_() {}

TimerManager::~TimerManager() {
  Clear();
  one_.~shared_ptr();
}

void TimerManager::AddTimer(std::shared_ptr<Timer> timer) {
  if (!timer) return;
  // Appended behind the unvisited part, so a running walk does not see it.
  if (capacity_ == 1 && size_ == 0) {
    one_ = std::move(timer);
    size_ = 1;
    return;
  }
  if (size_ == capacity_) {
    if (capacity_ > std::numeric_limits<uint32_t>::max() / 2) throw std::length_error("too many timers");
    const uint32_t capacity = capacity_ == 1 ? 4 : capacity_ * 2;
    std::shared_ptr<Timer>* block = Block().allocate(capacity);
    std::shared_ptr<Timer>* old = data();
    for (uint32_t i = 0; i < size_; ++i) std::construct_at(block + i, std::move(old[i]));
    if (capacity_ == 1) {
      one_.~shared_ptr();
    } else {
      std::destroy_n(old, size_);
      Block().deallocate(old, capacity_);
    }
    many_ = block;
    capacity_ = capacity;
  }
  std::construct_at(many_ + size_, std::move(timer));
  ++size_;
}

void TimerManager::Erase(uint32_t i) {
  std::shared_ptr<Timer>* d = data();
  // Let go of the timer only once the list is whole again: its release may
  // run code of its callbacks.
  std::shared_ptr<Timer> gone = std::move(d[i]);
  std::move(d + i + 1, d + size_, d + i);
  --size_;
  if (capacity_ == 1) return;
  std::destroy_at(d + size_);
  if (size_ > 1) return;
  // Down to one timer: back inside the manager.
  std::shared_ptr<Timer> last = size_ ? std::move(d[0]) : nullptr;
  std::destroy_n(d, size_);
  Block().deallocate(d, capacity_);
  std::construct_at(&one_, std::move(last));
  capacity_ = 1;
}

void TimerManager::Clear() {
  if (capacity_ == 1) {
    std::shared_ptr<Timer> gone = std::move(one_);
    size_ = 0;
    return;
  }
  std::shared_ptr<Timer>* block = many_;
  const uint32_t size = size_, capacity = capacity_;
  std::construct_at(&one_);
  size_ = 0;
  capacity_ = 1;
  std::destroy_n(block, size);
  Block().deallocate(block, capacity);
}

void TimerManager::RemoveTimer(const std::string& name) {
  for (uint32_t i = size_; i-- > 0;) {
    if (data()[i]->Name != name) continue;
    if (i < unvisited_) --unvisited_;
    Erase(i);
    return;
  }
}

void TimerManager::CleanTimer() {
  unvisited_ = 0;
  Clear();
}

bool TimerManager::HasTimer(const std::string& name) const {
  const auto list = timers();
  return std::any_of(list.begin(), list.end(), [&](const auto& t) { return t->Name == name; });
}

void TimerManager::Update() { Advance(engine::Time::deltaTime()); }

void TimerManager::Advance(float seconds) {
  if (walking_) return;  // a callback asked for a walk inside the walk
  walking_ = true;
  struct EndWalk {
    bool& walking;
    ~EndWalk() { walking = false; }
  } endWalk{walking_};
  // The list is always [unvisited timers in order][visited or added ones]:
  // additions append and removals keep the order, so walking the front part
  // from its end visits exactly the timers listed when the walk began, latest
  // added first, skipping those removed on the way.
  unvisited_ = size_;
  // Fetch the timers' counters together rather than one after another.
  for (const auto& t : timers()) __builtin_prefetch(t.get());
  while (unvisited_ > 0) {
    --unvisited_;
    Timer* step = data()[unvisited_].get();
    // Most steps only gather time; no callback runs and nothing can change.
    step->_elapsedTime += seconds;
    if (!(step->_elapsedTime >= step->Duration)) {
      // Its count may have been reached from outside (set by hand, or a
      // finished timer added again): it leaves the list all the same.
      if (step->RepeatCount != 0 && step->CurrentRepeatCount == step->RepeatCount) Erase(unvisited_);
      continue;
    }
    // Held while it expires: a callback may remove it from the list.
    std::shared_ptr<Timer> timer = data()[unvisited_];
    timer->Expire();
    // Destroyed at once by a callback: its timers went with it.
    if (!IsAlive()) return;
    if (timer->RepeatCount != 0 && timer->CurrentRepeatCount == timer->RepeatCount) {
      // The very timer that stepped, wherever it stands now (behind the
      // unvisited part); gone already if its callback removed it.
      for (uint32_t i = size_; i-- > unvisited_;) {
        if (data()[i] == timer) {
          Erase(i);
          break;
        }
      }
    }
  }
}

}  // namespace qmgame
