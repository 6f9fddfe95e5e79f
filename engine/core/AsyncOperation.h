#pragma once
// Something that finishes over several frames (a scene load, an async task).
// Progress and completion are read and signalled on the main thread; a
// coroutine can `co_await` a std::shared_ptr<AsyncOperation>.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  // 0 to 1; 1 once done.
  float progress() const { return progress_; }

  // Runs `f` on the main thread when the operation completes (at once if it
  // already has).
  void OnCompleted(std::function<void()> f);

  // Used by whoever drives the operation.
  void SetProgress(float p) { progress_ = p; }
  void Complete();

 private:
  bool done_ = false;
  float progress_ = 0;
  std::vector<std::function<void()>> completed_;
};

}  // namespace engine
