/*
 * Take opens or creates the lock file, tries flock without waiting and hands the open descriptor
 * to the returned object, whose destructor closes it and so ends the lock. The file stays on disk
 * afterwards: the flock, not the file's presence, decides who holds the folder, and the text
 * inside serves just the refusal message.
 */
#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path& folder, bool* busy, std::string* why) {
  if (busy) *busy = false;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / ".lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    if (why) *why = "cannot make " + file.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved at once, since the calls below may overwrite errno.
    const int err = errno;
    if (err == EWOULDBLOCK) {
      if (busy) *busy = true;
      char text[32] = {};
      const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
      std::string holder(text, n > 0 ? static_cast<size_t>(n) : 0);
      while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
      if (why) *why = folder.string() + " is in use by another process" + (holder.empty() ? "" : " (" + holder + ")");
    } else if (why) {
      *why = "cannot lock " + file.string() + ": " + std::strerror(err);
    }
    ::close(fd);
    return nullptr;
  }
  const std::string pid = "process " + std::to_string(::getpid()) + "\n";
  // Done only with the lock held, so a refused caller leaves the holder's id intact. Truncating
  // first keeps a shorter id from ending in digits of a longer one.
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace engine
