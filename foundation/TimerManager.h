#pragma once
// The timers of one scene object. Each frame (while enabled) it advances its
// timers by the scaled frame time, latest added first. After each timer's
// step, a timer whose RepeatCount is not 0 and whose CurrentRepeatCount
// equals it leaves the list: right after its last tick, or at its next step
// when its count was reached some other way.
//
//   auto* timers = go->AddComponent<qmgame::TimerManager>();
//   timers->AddTimer(std::make_shared<qmgame::Timer>("pulse", 1.0f, 0, [] { pulse(); }));
//
// Callbacks may add timers, remove them by name or clear the manager while
// the frame's walk runs: the walk goes on over the timers it has not visited
// yet and that are still listed, each at most once; a timer added during the
// walk first gathers time in the next frame.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "foundation/Timer.h"

namespace qmgame {

class TimerManager : public engine::Behaviour {
 public:
  TimerManager();
  TimerManager(const TimerManager& other);
  TimerManager& operator=(const TimerManager&) = delete;
  ~TimerManager() override;

  // Appends the timer (a null timer is ignored).
  void AddTimer(std::shared_ptr<Timer> timer);
  // Removes the latest added timer whose Name equals `name`; nothing if none.
  void RemoveTimer(const std::string& name);
  // Removes every timer; no callback runs.
  void CleanTimer();

  // One frame's walk with `seconds` (Update passes the frame time).
  void Advance(float seconds);

  // The timers in the order they were added; valid until the list changes.
  std::span<const std::shared_ptr<Timer>> timers() const { return {data(), size_}; }
  bool HasTimer(const std::string& name) const;

  void Update() override;

 private:
  // The list keeps a lone timer inside the manager and more in a block of
  // its own, so the manager fills one cache line (64 bytes with its
  // component part): the frame's call and the walk over a lone timer not yet
  // due read the line the engine's call already brought, and the timer's
  // own line.
  std::shared_ptr<Timer>* data() { return capacity_ == 1 ? &one_ : many_; }
  const std::shared_ptr<Timer>* data() const { return capacity_ == 1 ? &one_ : many_; }
  void Erase(uint32_t i);
  void Clear();

  union {
    std::shared_ptr<Timer> one_;  // while capacity_ is 1
    std::shared_ptr<Timer>* many_;
  };
  uint32_t size_ = 0;
  uint32_t capacity_ = 1;
  // During a walk: the timers still to visit are timers()[0, unvisited_).
  uint32_t unvisited_ = 0;
  bool walking_ = false;
};

}  // namespace qmgame
