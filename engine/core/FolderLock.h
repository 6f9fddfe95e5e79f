#pragma once
// An exclusive lock on a folder for the life of the process that holds it:
// the file ".lock" inside, locked with flock(2) (the lock goes with the
// process, also when it is killed) and holding the holder's process id.
// A second process, or a second lock in the same process, is refused while
// one is held.
//
//   bool busy = false; std::string why;
//   auto lock = engine::FolderLock::Take(Application::persistentDataPath(), &busy, &why);
//   if (!lock && busy) { /* another process uses the folder: why says which */ }
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class FolderLock {
 public:
  // The lock, or none with `why` set: `busy` true when another holder has it,
  // false when the lock file cannot be made (a folder that cannot be written).
  static std::unique_ptr<FolderLock> Take(const std::filesystem::path& folder, bool* busy, std::string* why);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
