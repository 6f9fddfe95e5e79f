#pragma once
// Writes a save's file text as its cipher bytes come, on the store's own
// background thread, so the disk work runs beside the enciphering:
//
//   PieceWriter writer(file, /*base64=*/true, plain.size());
//   for (...) writer.Push(cipher.Update(piece));      // copied; returns at once
//   std::string written = writer.Finish();            // waits; the text as written
//   file.Commit();  PieceWriter::Retire(std::move(file));
//
// The bytes become Base64 text when asked, then go to the file in order.
// Push throws only when the piece cannot be queued; Finish throws the first
// error of writing; a PieceWriter destroyed without Finish still waits for
// its pieces. Without the background thread (it
// could not be started, or this is a forked child) everything happens in
// place, with the same result.
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/AtomicFile.h"
#include "foundation/Base64.h"

namespace qmgame::strongbox {

class PieceWriter {
 public:
  PieceWriter(engine::AtomicFile& file, bool base64, size_t plainSize);
  ~PieceWriter();
  PieceWriter(const PieceWriter&) = delete;
  PieceWriter& operator=(const PieceWriter&) = delete;

  void Push(std::string_view bytes);
  std::string Finish();

  // A committed file holds on to the file it replaced (see AtomicFile);
  // letting go of that costs time, so it is done on the background thread.
  static void Retire(std::unique_ptr<engine::AtomicFile> file) noexcept;

 private:
  void Take(std::string_view bytes);  // on the background thread, or in place
  void Last();                         // the tail, on the caller's thread
  void Wait();                         // for every piece queued, then Last()

  engine::AtomicFile& _file;
  const bool _base64;
  const bool _inPlace;
  base64::Encoder _encoder;
  std::string _written;
  std::exception_ptr _error;
  bool _finished = false;
  std::mutex _lock;
  std::condition_variable _done;
  int _queued = 0;  // pieces given to the background thread and not yet taken
};

}  // namespace qmgame::strongbox
