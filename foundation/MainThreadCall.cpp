/*
 * Posting threads append to a shared list under a lock and raise an atomic count; Update drains
 * the list on the thread that runs the component. The count lets a frame with nothing queued
 * return without locking. The main thread's id, recorded by Awake, has a lock of its own.
 */
#include "foundation/MainThreadCall.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/QmLog.h"

namespace qmgame {
namespace {

struct Queue {
  std::mutex locker;
  std::vector<MainThreadCall::Action> aList;
  std::atomic<int> count{0};
  std::mutex idLock;
  std::thread::id mainThreadId;
};

Queue& queue() {
  static Queue* q = new Queue();  // never torn down: other threads may post during exit
  return *q;
}

}  // namespace

void MainThreadCall::AddCall(Action action) {
  Queue& q = queue();
  std::lock_guard lock(q.locker);
  q.aList.push_back(std::move(action));
  // Raised while the lock is held, as Drain and Clear also zero it, so the count keeps matching
  // the list.
  q.count.fetch_add(1, std::memory_order_release);
}

int MainThreadCall::count() { return queue().count.load(std::memory_order_acquire); }

std::thread::id MainThreadCall::MainThreadID() {
  std::lock_guard lock(queue().idLock);
  return queue().mainThreadId;
}

void MainThreadCall::SetMainThreadID(std::thread::id id) {
  std::lock_guard lock(queue().idLock);
  queue().mainThreadId = id;
}

void MainThreadCall::Drain() {
  Queue& q = queue();
  if (q.count.load(std::memory_order_acquire) == 0) return;  // fast path; a racing post runs next frame
  std::vector<Action> taken;
  {
    std::lock_guard lock(q.locker);
    // Swapping empties the queue before any action runs. An action may therefore call AddCall
    // without deadlocking on the lock or growing the list being walked.
    taken.swap(q.aList);
    q.count.store(0, std::memory_order_release);
  }
  for (Action& a : taken) {
    if (!a) continue;
    try {
      a();
    } catch (const std::exception& e) {
      QmLog::Error(std::string("MainThreadCall: a queued action failed: ") + e.what());
    } catch (...) {
      QmLog::Error("MainThreadCall: a queued action failed");
    }
  }
}

void MainThreadCall::Clear() {
  Queue& q = queue();
  std::lock_guard lock(q.locker);
  q.aList.clear();
  q.count.store(0);
}

void MainThreadCall::Awake() { SetMainThreadID(std::this_thread::get_id()); }

void MainThreadCall::Update() { Drain(); }

}  // namespace qmgame
