#include "foundation/Timer.h"

#include <exception>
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
  _payload = payload;
}

Timer::Timer(std::string name, float duration, int32_t repeatCount, StringCallback onTickString,
             std::string payload)
    : Timer(std::move(name), duration, repeatCount) {
  OnTickString = std::move(onTickString);
  _payload = std::move(payload);
}

Timer::Timer(std::string name, float duration, int32_t repeatCount, ObjCallback onTickObj,
             engine::GameObject* payload)
    : Timer(std::move(name), duration, repeatCount) {
  OnTickObj = std::move(onTickObj);
  _payload = engine::Ref<engine::GameObject>(payload);
}

namespace {

// Runs one callback; an exception is logged with the timer's name (the text
// is made only then) and stops nothing else.
template <class F>
void RunGuarded(const std::string& name, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    engine::Engine::ReportException(nullptr, ("timer " + name).c_str(), e.what());
  } catch (...) {
    engine::Engine::ReportException(nullptr, ("timer " + name).c_str(), "unknown exception");
  }
}

}  // namespace

engine::GameObject* Timer::objPayload() const {
  const auto* object = std::get_if<engine::Ref<engine::GameObject>>(&_payload);
  return object ? object->get() : nullptr;
}

const std::string& Timer::stringPayload() const {
  static const std::string none;
  const auto* text = std::get_if<std::string>(&_payload);
  return text ? *text : none;
}

int32_t Timer::intPayload() const {
  const auto* number = std::get_if<int32_t>(&_payload);
  return number ? *number : 0;
}

void Timer::Expire() {
  _elapsedTime = 0;
  // A timer that repeats for ever keeps counting; stop at the top instead of
  // wrapping round.
  if (CurrentRepeatCount < std::numeric_limits<int32_t>::max()) ++CurrentRepeatCount;

  // The name as it stands now names any failure below (a callback may rename
  // the timer).
  const std::string name = Name;
  if (RepeatCount != 0 && CurrentRepeatCount > RepeatCount) {
    if (OnComplete) {
      Callback f = OnComplete;
      RunGuarded(name, [&] { f(); });
    }
    return;
  }
  // Each callback runs from a copy (a callback may reassign or clear its own
  // slot; the copy keeps it alive) and is read again before it runs (an
  // earlier one may have changed it).
  if (OnTick) {
    Callback f = OnTick;
    RunGuarded(name, [&] { f(); });
  }
  if (OnTickObj) {
    ObjCallback f = OnTickObj;
    RunGuarded(name, [&] { f(objPayload()); });
  }
  if (OnTickString) {
    StringCallback f = OnTickString;
    std::string payload = stringPayload();
    RunGuarded(name, [&] { f(payload); });
  }
  if (OnTickInt) {
    IntCallback f = OnTickInt;
    RunGuarded(name, [&] { f(intPayload()); });
  }
}

}  // namespace qmgame
