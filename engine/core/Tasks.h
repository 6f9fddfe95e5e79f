#pragma once
// Work on a small pool of threads whose completion comes back to the main
// thread.
//
//   auto task = engine::Tasks::Run<int>([] { return SlowSum(); });
//   task->OnCompleted([task] { use(task->result()); });   // main thread
//   // or, in a coroutine:  co_await task;
//
// The work runs on a pool thread; when it ends, the task completes on the
// main thread at the start of the next frame. An exception thrown by the work
// is caught: the task completes as faulted with its text.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/AsyncOperation.h"

namespace engine {

template <class R>
class Task : public AsyncOperation {
 public:
  bool faulted() const { return faulted_; }
  const std::string& error() const { return error_; }
  // Valid once done and not faulted.
  const R& result() const { return *result_; }

  std::optional<R> result_;
  bool faulted_ = false;
  std::string error_;
};

class Tasks {
 public:
  template <class R>
  static std::shared_ptr<Task<R>> Run(std::function<R()> work) {
    auto task = std::make_shared<Task<R>>();
    Enqueue([task, work = std::move(work)] {
      try {
        task->result_.emplace(work());
      } catch (const std::exception& e) {
        task->faulted_ = true;
        task->error_ = e.what();
      } catch (...) {
        task->faulted_ = true;
        task->error_ = "unknown exception";
      }
      PostCompletion([task] { task->Complete(); });
    });
    return task;
  }

  // Waits (for tests) until every queued job has finished on the pool.
  static void WaitIdle();

 private:
  static void Enqueue(std::function<void()> job);
  static void PostCompletion(std::function<void()> f);
};

}  // namespace engine
