#pragma once
// The timers of one scene object. Each frame (while enabled) it advances its
// timers by the scaled frame time, latest added first. After each timer's
// step, a timer whose RepeatCount is not 0 and whose CurrentRepeatCount
// equals it leaves the list: right after its last tick, or at its next step
// when its count was reached some other way.
//
// Callbacks may add timers, remove them by name or clear the manager while
// the frame's walk runs: the walk goes on over the timers it has not visited
// yet and that are still listed, each at most once; a timer added during the
// walk first gathers time in the next frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/Timer.h"

namespace qmgame {

class TimerManager : public engine::Behaviour {
 public:
  TimerManager() = default;
  TimerManager(const TimerManager& other);

  // Appends the timer (a null timer is ignored).
  void AddTimer(std::shared_ptr<Timer> timer);
  // Removes the latest added timer whose Name equals `name`; nothing if none.
  void RemoveTimer(const std::string& name);
  // Removes every timer; no callback runs.
  void CleanTimer();

  // One frame's walk with `seconds` (Update passes the frame time).
  void Advance(float seconds);

  const std::vector<std::shared_ptr<Timer>>& timers() const { return _timers; }
  bool HasTimer(const std::string& name) const;

  void Update() override;

 private:
  // The manager fills one cache line (64 bytes with its component part), so
  // the frame's call and the walk over timers not yet due read one line of it.
  std::vector<std::shared_ptr<Timer>> _timers;
  // During a walk: the timers still to visit are _timers[0, unvisited_).
  uint32_t unvisited_ = 0;
  bool walking_ = false;
};

}  // namespace qmgame
