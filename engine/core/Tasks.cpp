/*
 * Runs queued jobs on two threads that start at the first use of the pool. Enqueue adds a job to
 * the queue, a free thread takes the oldest one, and PostCompletion passes the follow-up to the
 * engine's main thread. One mutex guards the queue, the running count and the stop flag.
 */
#include "engine/core/Tasks.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {
class Pool {
 public:
  Pool() {
    for (int i = 0; i < 2; ++i) threads_.emplace_back([this] { Loop(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(m_);
      stop_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_) t.join();
  }
  void Push(std::function<void()> job) {
    {
      std::lock_guard lock(m_);
      jobs_.push_back(std::move(job));
    }
    cv_.notify_one();
  }
  void WaitIdle() {
    std::unique_lock lock(m_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
  }

 private:
  void Loop() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(m_);
        cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        // Leaves only once the queue is empty, so jobs still waiting at shutdown run before the
        // destructor's join returns.
        if (stop_ && jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted under the same lock as the pop, or WaitIdle could see an empty queue while this
        // job has yet to run.
        ++running_;
      }
      job();
      {
        std::lock_guard lock(m_);
        --running_;
      }
      idle_.notify_all();
    }
  }
  std::mutex m_;
  std::condition_variable cv_, idle_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  int running_ = 0;
  bool stop_ = false;
};

Pool& pool() {
  static Pool p;
  return p;
}
}  // namespace

void Tasks::Enqueue(std::function<void()> job) { pool().Push(std::move(job)); }
void Tasks::PostCompletion(std::function<void()> f) { Engine::PostToMainThread(std::move(f)); }
void Tasks::WaitIdle() { pool().WaitIdle(); }

}  // namespace engine
