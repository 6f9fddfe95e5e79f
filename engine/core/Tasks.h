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
// is caught: the task completes as faulted with its text, and exception()
// gives it back to be rethrown and told apart by type.
//
// Whoever drives a task by hand (a stand-in service that answers at once, a
// fake in a test) finishes it with Succeed or Fail on the main thread.
#include <exception>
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
  // The exception of a faulted task (null for one failed by text alone).
  const std::exception_ptr& exception() const { return exception_; }

  void Succeed(R r) {
    result_.emplace(std::move(r));
    Complete();
  }
  void Fail(std::exception_ptr e) {
    faulted_ = true;
    exception_ = e;
    try {
      if (e) std::rethrow_exception(e);
    } catch (const std::exception& x) {
      error_ = x.what();
    } catch (...) {
      error_ = "unknown exception";
    }
    Complete();
  }

  std::optional<R> result_;
  bool faulted_ = false;
  std::string error_;
  std::exception_ptr exception_;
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
        task->exception_ = std::current_exception();
      } catch (...) {
        task->faulted_ = true;
        task->error_ = "unknown exception";
        task->exception_ = std::current_exception();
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
