#include "foundation/Timer.h"

#include <limits>
#include <utility>

#include "engine/core/Engine.h"

namespace qmgame {

Timer::Timer(std::string name, float duration, int32_t repeatCount)
    : Duration(duration), RepeatCount(repeatCount), Name(std::move(name)) {}

Timer::Timer(std::string name, float duration, int32_t repeatCount, Callback onTick, Callback onComplete)
    : Timer(std::move(name), duration, repeatCount) {
  OnTick = std::move(onTick);
  OnComplete = std::move(onComplete);
}

Timer::Timer(std::string name, float duration, int32_t repeatCount, IntCallback onTickInt, int32_t payload)
    : Timer(std::move(name), duration, repeatCount) {
  OnTickInt = std::move(onTickInt);
  _gmInt = payload;
}

Timer::Timer(std::string name, float duration, int32_t repeatCount, StringCallback onTickString,
             std::string payload)
    : Timer(std::move(name), duration, repeatCount) {
  OnTickString = std::move(onTickString);
  _gmStr = std::move(payload);
}

Timer::Timer(std::string name, float duration, int32_t repeatCount, ObjCallback onTickObj,
             engine::GameObject* payload)
    : Timer(std::move(name), duration, repeatCount) {
  OnTickObj = std::move(onTickObj);
  _gmObj = payload;
}

void Timer::Expire() {
  _elapsedTime = 0;
  // A timer that repeats for ever keeps counting; stop at the top instead of
  // wrapping round.
  if (CurrentRepeatCount < std::numeric_limits<int32_t>::max()) ++CurrentRepeatCount;

  const std::string what = "timer " + Name;
  if (RepeatCount != 0 && CurrentRepeatCount > RepeatCount) {
    if (OnComplete) {
      Callback f = OnComplete;
      engine::Engine::Guard(what.c_str(), [&] { f(); });
    }
    return;
  }
  // Each callback runs from a copy (a callback may reassign or clear its own
  // slot) and is read again before it runs (an earlier one may have changed it).
  if (OnTick) {
    Callback f = OnTick;
    engine::Engine::Guard(what.c_str(), [&] { f(); });
  }
  if (OnTickObj) {
    ObjCallback f = OnTickObj;
    engine::Engine::Guard(what.c_str(), [&] { f(_gmObj.get()); });
  }
  if (OnTickString) {
    StringCallback f = OnTickString;
    std::string payload = _gmStr;
    engine::Engine::Guard(what.c_str(), [&] { f(payload); });
  }
  if (OnTickInt) {
    IntCallback f = OnTickInt;
    engine::Engine::Guard(what.c_str(), [&] { f(_gmInt); });
  }
}

}  // namespace qmgame
