#pragma once
// engine::AtomicFile: a file replaced whole, written piece by piece.
//
//   engine::AtomicFile file(path);                  // a fresh temporary file beside `path`
//   file.Append(part1); file.Append(part2);         // throw std::runtime_error on failure
//   file.Commit();                                  // flushed, renamed over `path`, folder flushed
//
// Until Commit returns, `path` keeps its old contents: an AtomicFile that is
// destroyed uncommitted, or any failure on the way, removes the temporary
// file and leaves `path` untouched. The temporary file gets a name nobody
// else has and is made, never opened, so no file or link planted beside
// `path` is written through. The folder of `path` is made if needed. One
// AtomicFile writes one file once, from one thread at a time.
//
// Giving back the storage of the file that Commit replaced takes the system
// a while, so the AtomicFile holds on to it until it is destroyed: a caller
// in a hurry keeps the committed AtomicFile and destroys it later.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Append(std::string_view bytes);
  void Commit();

  // Removes the temporary files that AtomicFiles of `path` in processes now
  // gone left beside it (a process killed mid-write): files named
  // "<file name of path>.<pid>.<12 hex digits>.tmp" whose pid is no running
  // process. Anything else, and those of running processes, stay. Returns how
  // many were removed.
  static int RemoveStaleTemporaries(const std::filesystem::path& path);

  // Tests: called with each folder a Commit flushed after its rename (null:
  // nobody is told).
  static void SetFolderFlushWatcher(std::function<void(const std::filesystem::path& folder)> watcher);

 private:
  [[noreturn]] void Fail(const std::string& what);
  void Discard();

  std::filesystem::path path_;
  std::filesystem::path tmp_;
  int fd_ = -1;
  int replacedFd_ = -1;  // the replaced file, held until destruction
  bool done_ = false;
};

}  // namespace engine
