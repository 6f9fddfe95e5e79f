#include "foundation/TimerManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace qmgame {

static_assert(sizeof(TimerManager) <= 64, "a manager fills one cache line");

// A copied object starts with no timers: their callbacks belong to the
// original's owner.
TimerManager::TimerManager(const TimerManager& other) : engine::Behaviour(other) {}

void TimerManager::AddTimer(std::shared_ptr<Timer> timer) {
  if (!timer) return;
  // Appended behind the unvisited part, so a running walk does not see it.
  _timers.push_back(std::move(timer));
}

void TimerManager::RemoveTimer(const std::string& name) {
  for (size_t i = _timers.size(); i-- > 0;) {
    if (_timers[i]->Name != name) continue;
    _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < unvisited_) --unvisited_;
    return;
  }
}

void TimerManager::CleanTimer() {
  _timers.clear();
  unvisited_ = 0;
}

bool TimerManager::HasTimer(const std::string& name) const {
  return std::any_of(_timers.begin(), _timers.end(), [&](const auto& t) { return t->Name == name; });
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
  unvisited_ = static_cast<uint32_t>(_timers.size());
  // Fetch the timers' counters together rather than one after another.
  for (const auto& t : _timers) __builtin_prefetch(t.get());
  while (unvisited_ > 0) {
    --unvisited_;
    Timer* step = _timers[unvisited_].get();
    // Most steps only gather time; no callback runs and nothing can change.
    step->_elapsedTime += seconds;
    if (!(step->_elapsedTime >= step->Duration)) {
      // Its count may have been reached from outside (set by hand, or a
      // finished timer added again): it leaves the list all the same.
      if (step->RepeatCount != 0 && step->CurrentRepeatCount == step->RepeatCount)
        _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(unvisited_));
      continue;
    }
    // Held while it expires: a callback may remove it from the list.
    std::shared_ptr<Timer> timer = _timers[unvisited_];
    timer->Expire();
    // Destroyed at once by a callback: its timers went with it.
    if (!IsAlive()) return;
    if (timer->RepeatCount != 0 && timer->CurrentRepeatCount == timer->RepeatCount) {
      // The very timer that stepped, wherever it stands now (behind the
      // unvisited part); gone already if its callback removed it.
      for (size_t i = _timers.size(); i-- > unvisited_;) {
        if (_timers[i] == timer) {
          _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      }
    }
  }
}

}  // namespace qmgame
