/*
 * Records what a coroutine waits for in its promise and tells the listeners of an AsyncOperation
 * when it completes. Each co_await stores its kind of wait and the current frame number, then
 * suspends. Engine::RunCoroutines later reads these fields to decide when to resume.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> f) {
  if (done_) {
    Engine::Guard("AsyncOperation.completed", f);
    return;
  }
  completed_.push_back(std::move(f));
}

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1;
  // done_ is already set and the list is moved out, so a callback that calls OnCompleted gets its
  // function run at once and cannot disturb this loop.
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& f : callbacks) Engine::Guard("AsyncOperation.completed", f);
}

namespace {
Engine::Clock& clock() { return detail::EngineAccess::Clock(); }
}

using P = Coroutine::promise_type;

std::suspend_always P::await_transform(WaitForSeconds w) {
  wait = Coroutine::Wait::Seconds;
  resumeAt = clock().time + w.seconds;
  // The scheduler asks for a later frame than this one, so even a wait of 0 seconds skips to the
  // next frame.
  frameSet = clock().frameCount;
  return {};
}
std::suspend_always P::await_transform(WaitForSecondsRealtime w) {
  wait = Coroutine::Wait::Realtime;
  resumeAt = clock().unscaledTime + w.seconds;
  frameSet = clock().frameCount;
  return {};
}
std::suspend_always P::await_transform(NextFrame) {
  wait = Coroutine::Wait::NextFrame;
  frameSet = clock().frameCount;
  return {};
}
std::suspend_always P::await_transform(EndOfFrame) {
  wait = Coroutine::Wait::EndOfFrame;
  // The end-of-frame pass does not compare frameSet, so this wait can end within the current
  // frame.
  frameSet = clock().frameCount;
  return {};
}
std::suspend_always P::await_transform(WaitUntil w) {
  wait = Coroutine::Wait::Until;
  until = std::move(w.condition);
  frameSet = clock().frameCount;
  return {};
}
std::suspend_always P::await_transform(std::shared_ptr<AsyncOperation> o) {
  wait = Coroutine::Wait::Async;
  op = std::move(o);
  frameSet = clock().frameCount;
  return {};
}

}  // namespace engine
