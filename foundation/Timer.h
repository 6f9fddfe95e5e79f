#pragma once
// A named countdown: every Duration seconds of gathered time it ticks, up to
// RepeatCount times (0: for ever). A TimerManager on the owner's object
// advances it once per frame.
//
// A tick calls, in this order and each only if set: OnTick, OnTickObj with
// the object payload, OnTickString with the text payload, OnTickInt with the
// integer payload. Time gathered beyond Duration is dropped at each expiry, so
// a repeating timer's period is Duration plus up to one frame.
//
// OnComplete would only run on an expiry after the last tick; a manager
// removes the timer right after its last tick, so it never runs there.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/TimerCallback.h"

namespace qmgame {

class TimerManager;

class Timer {
  // Read by every manager walk, kept together at the front.
  float _elapsedTime = 0;

 public:
  float Duration = 0;
  int32_t RepeatCount = 0;
  int32_t CurrentRepeatCount = 0;

  // Each slot is one pointer wide (TimerCallback.h): a timer fills one or two.
  using Callback = TimerCallback<void()>;
  using ObjCallback = TimerCallback<void(engine::GameObject*)>;
  using StringCallback = TimerCallback<void(const std::string&)>;
  using IntCallback = TimerCallback<void(int32_t)>;

  Timer(std::string name, float duration, int32_t repeatCount, Callback onTick, Callback onComplete = nullptr);
  Timer(std::string name, float duration, int32_t repeatCount, IntCallback onTickInt, int32_t payload);
  Timer(std::string name, float duration, int32_t repeatCount, StringCallback onTickString, std::string payload);
  // The object payload is held weakly: once the object is gone the callback
  // gets nullptr.
  Timer(std::string name, float duration, int32_t repeatCount, ObjCallback onTickObj, engine::GameObject* payload);

  std::string Name;

  Callback OnTick;
  ObjCallback OnTickObj;
  StringCallback OnTickString;
  IntCallback OnTickInt;
  Callback OnComplete;

  // Adds `seconds` and ticks (or completes) when Duration has gathered. An
  // exception thrown by a callback is logged and does not stop the others.
  void Update(float seconds) {
    _elapsedTime += seconds;
    if (_elapsedTime >= Duration) Expire();
  }

  float elapsedTime() const { return _elapsedTime; }
  // The payload its constructor took; none, an empty text or 0 for the
  // other kinds.
  engine::GameObject* objPayload() const;
  const std::string& stringPayload() const;
  int32_t intPayload() const;

 private:
  friend class TimerManager;
  Timer(std::string name, float duration, int32_t repeatCount);
  // The expiry of a step: restart the count, then tick or complete.
  void Expire();

  // A timer carries one payload at most, so one room holds whichever it is.
  std::variant<std::monostate, engine::Ref<engine::GameObject>, std::string, int32_t> _payload;
};

}  // namespace qmgame
