#include "gamedata/strongbox/StrongboxPieceWriter.h"

#include <pthread.h>

#include <deque>
#include <functional>
#include <thread>

namespace qmgame::strongbox {
namespace {

// One thread for every save of the process, running jobs in the order they
// came; it lives until the process ends.
class Background {
 public:
  static Background& Get() {
    // Never destroyed: the thread waits for work until the process ends (a
    // save always waits for its own pieces, so none is cut short).
    static Background* b = new Background;
    return *b;
  }
  // False when there is no thread (it could not be started, or this is a
  // forked child, which has none): the caller does its work in place.
  bool Available() const { return _started; }
  // Only when Available().
  void Post(std::function<void()> job) {
    std::lock_guard guard(_lock);
    _jobs.push_back(std::move(job));
    _ready.notify_one();
  }

 private:
  Background() {
    try {
      _thread = std::thread([this] { Run(); });
      _started = true;
      // A forked child has no copy of the thread.
      ::pthread_atfork(nullptr, nullptr, [] { Get()._started = false; });
    } catch (const std::system_error&) {
    }
  }
  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock guard(_lock);
        _ready.wait(guard, [&] { return !_jobs.empty(); });
        job = std::move(_jobs.front());
        _jobs.pop_front();
      }
      try {
        job();
      } catch (...) {
        // The jobs catch their own errors; nothing may end this thread.
      }
      job = nullptr;  // what the job holds is let go of here, on this thread
    }
  }

  bool _started = false;
  std::mutex _lock;
  std::condition_variable _ready;
  std::deque<std::function<void()>> _jobs;
  std::thread _thread;
};

}  // namespace

PieceWriter::PieceWriter(engine::AtomicFile& file, bool base64, size_t plainSize)
    : _file(file), _base64(base64), _inPlace(!Background::Get().Available()) {
  _written.reserve(base64 ? plainSize / 3 * 4 + 64 : plainSize + 64);
}

PieceWriter::~PieceWriter() { Wait(); }

void PieceWriter::Push(std::string_view bytes) {
  if (bytes.empty() || _finished) return;
  if (_inPlace) return Take(bytes);
  {
    std::lock_guard guard(_lock);
    ++_queued;
  }
  try {
    Background::Get().Post([this, piece = std::string(bytes)] {
      Take(piece);
      std::lock_guard guard(_lock);
      if (--_queued == 0) _done.notify_one();
    });
  } catch (...) {
    std::lock_guard guard(_lock);
    --_queued;
    throw;
  }
}

std::string PieceWriter::Finish() {
  Wait();
  if (_error) std::rethrow_exception(_error);
  return std::move(_written);
}

void PieceWriter::Wait() {
  if (_finished) return;
  _finished = true;
  {
    std::unique_lock guard(_lock);
    _done.wait(guard, [&] { return _queued == 0; });
  }
  Last();  // the tail, here
}

void PieceWriter::Take(std::string_view bytes) {
  if (_error) return;
  try {
    const std::string_view text = _base64 ? _encoder.Put(bytes) : bytes;
    _file.Append(text);
    _written += text;
  } catch (...) {
    _error = std::current_exception();
  }
}

void PieceWriter::Last() {
  if (_error || !_base64) return;
  try {
    const std::string_view text = _encoder.Finish();
    _file.Append(text);
    _written += text;
  } catch (...) {
    _error = std::current_exception();
  }
}

void PieceWriter::Retire(std::unique_ptr<engine::AtomicFile> file) noexcept {
  // Only jobs like this one, which touch nothing but what they hold, may
  // still be running when the process ends.
  try {
    if (!Background::Get().Available()) return;  // let go of here
    std::shared_ptr<engine::AtomicFile> held(std::move(file));
    Background::Get().Post([held = std::move(held)] {});
  } catch (...) {
    // Let go of here.
  }
}

}  // namespace qmgame::strongbox
