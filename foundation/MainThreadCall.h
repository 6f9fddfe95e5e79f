#pragma once
// MainThreadCall: hands work from any thread to the main thread. Actions are
// queued on one process-wide queue and run, in the order they were queued,
// by the per-frame pass of a MainThreadCall component in a loaded scene.
//
//   MainThreadCall::AddCall([] { label->SetText("done"); });       // any thread
//   MainThreadCall::SafeCallback(ShowScore, name, 120);            // values captured now
//
// Rules:
// - AddCall and SafeCallback may be called from any thread; the queue is
//   guarded by one lock, held only to append or to take the queue out, never
//   while an action runs.
// - Each frame the component takes every queued action out and runs them;
//   actions queued meanwhile (also by the running actions) wait for the next
//   frame. An empty action is skipped.
// - An action that throws is logged as an error and the drain goes on with
//   the next action.
// - With no MainThreadCall component in any loaded scene nothing runs: the
//   actions stay queued.
#include <cstddef>
#include <functional>
#include <thread>
#include <utility>

#include "engine/core/Component.h"

namespace qmgame {

class MainThreadCall : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  static void AddCall(Action action);
  static void SafeCallback(Action action) { AddCall(std::move(action)); }
  // Queues a call of `action` with `values` as they are now (one to four).
  template <class F, class... V>
    requires(sizeof...(V) >= 1 && sizeof...(V) <= 4)
  static void SafeCallback(F action, V... values) {
    AddCall([action = std::move(action), ... values = std::move(values)]() mutable { action(values...); });
  }

  // The number of actions queued since the last drain.
  static int count();
  // The thread on which a MainThreadCall last woke (the main thread).
  static std::thread::id MainThreadID();
  static void SetMainThreadID(std::thread::id id);

  // Takes every queued action out and runs it (the per-frame pass).
  static void Drain();
  // Drops every queued action (tests).
  static void Clear();

  void Awake() override;
  void Update() override;
};

}  // namespace qmgame
