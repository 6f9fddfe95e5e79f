#pragma once
// Coroutines in the frame loop (C++20).
//
//   engine::Coroutine Blink(Light* l) {
//     while (true) {
//       l->Toggle();
//       co_await engine::WaitForSeconds{0.5f};
//     }
//   }
//   ...  StartCoroutine(Blink(light));
//
// A coroutine runs at once up to its first co_await. It resumes in the
// coroutine phase of a later frame (after Update) when its wait is over, or at
// the end of the frame for EndOfFrame. It dies with the component that
// started it, is stopped when that object is deactivated, and an exception
// thrown inside it is logged and ends it.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"

namespace engine {

struct WaitForSeconds {  // scaled time
  float seconds;
};
struct WaitForSecondsRealtime {  // unscaled time
  float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

class Coroutine {
 public:
  enum class Wait { None, Seconds, Realtime, NextFrame, EndOfFrame, Async, Until };

  struct promise_type {
    Wait wait = Wait::None;
    double resumeAt = 0;
    long long frameSet = 0;
    std::shared_ptr<AsyncOperation> op;
    std::function<bool()> until;
    std::exception_ptr error;

    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(std::shared_ptr<AsyncOperation> op);
    template <class Op>
    std::suspend_always await_transform(std::shared_ptr<Op> op) {
      return await_transform(std::static_pointer_cast<AsyncOperation>(std::move(op)));
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : h_(h) {}
  Coroutine(Coroutine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  ~Coroutine() {
    if (h_) h_.destroy();
  }

  // Hands the frame over to the scheduler.
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_;
};

}  // namespace engine
