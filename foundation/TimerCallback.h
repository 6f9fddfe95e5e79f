#pragma once
// TimerCallback<void(Args...)>: one callback slot of a Timer, a single
// pointer wide (a timer has five slots and usually fills one). It holds any
// callable, stored with its captures in one allocation made when it is set;
// copies share that callable (a count, never a copy of the captures).
//
//   qmgame::TimerCallback<void(int32_t)> tick = [](int32_t n) { use(n); };
//   if (tick) tick(3);
//   tick = nullptr;   // empty again
//
// Rules: empty when default-made, set from nullptr, or set from an empty
// std::function or null function pointer; calling an empty slot is a fault
// (test it first). A copy keeps the callable alive, so a callback run from a
// copy may clear or reassign the slot it came from. Main thread only (the
// count is not atomic).
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace qmgame {

template <class Signature>
class TimerCallback;

template <class... Args>
class TimerCallback<void(Args...)> {
 public:
  TimerCallback() = default;
  TimerCallback(std::nullptr_t) {}
  template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, TimerCallback> &&
             !std::same_as<std::remove_cvref_t<F>, std::nullptr_t> && std::is_invocable_v<std::decay_t<F>&, Args...>)
  TimerCallback(F&& f) {
    using Fn = std::decay_t<F>;
    if constexpr (std::is_constructible_v<bool, const Fn&>) {
      if (!static_cast<bool>(f)) return;  // an empty std::function or a null pointer
    }
    held_ = new Of<Fn>(std::forward<F>(f));
  }
  TimerCallback(const TimerCallback& other) : held_(other.held_) {
    if (held_) ++held_->refs;
  }
  TimerCallback(TimerCallback&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
  TimerCallback& operator=(TimerCallback other) noexcept {
    std::swap(held_, other.held_);
    return *this;
  }
  ~TimerCallback() { Release(held_); }

  explicit operator bool() const { return held_ != nullptr; }
  void operator()(Args... args) const { held_->Call(std::forward<Args>(args)...); }

 private:
  struct Held {
    int refs = 1;
    virtual ~Held() = default;
    virtual void Call(Args... args) = 0;
  };
  template <class Fn>
  struct Of final : Held {
    Fn fn;
    template <class G>
    explicit Of(G&& g) : fn(std::forward<G>(g)) {}
    void Call(Args... args) override { fn(std::forward<Args>(args)...); }
  };
  static void Release(Held* h) {
    if (h && --h->refs == 0) delete h;
  }
  Held* held_ = nullptr;
};

}  // namespace qmgame
