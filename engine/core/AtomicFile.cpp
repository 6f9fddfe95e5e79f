#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <stdexcept>

namespace engine {

namespace {

// A new file beside `path` under a name nobody else has: made here, never an
// existing file or a link planted under that name.
int CreateUniqueTemporary(const std::filesystem::path& path, std::filesystem::path& tmp) {
  static std::atomic<uint32_t> counter{0};
  std::random_device device;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%d.%08x%04x.tmp", static_cast<int>(::getpid()), device(),
                  counter.fetch_add(1) & 0xFFFF);
    tmp = path.string() + suffix;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::mutex& watcherMutex() {
  static std::mutex m;
  return m;
}
std::function<void(const std::filesystem::path&)>& folderWatcher() {
  static std::function<void(const std::filesystem::path&)> w;
  return w;
}

// The process id in a temporary name of `base` (".<pid>.<12 hex>.tmp"
// after it), or 0 when the name is not one of ours.
long TemporaryOwner(const std::string& name, const std::string& base) {
  if (name.size() < base.size() + 1 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.') return 0;
  const std::string rest = name.substr(base.size() + 1);
  const size_t dot = rest.find('.');
  constexpr size_t kHex = 12;
  if (dot == std::string::npos || dot == 0 || dot > 9 || rest.size() != dot + 1 + kHex + 4 ||
      rest.compare(dot + 1 + kHex, 4, ".tmp") != 0)
    return 0;
  long pid = 0;
  for (size_t i = 0; i < dot; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return 0;
    pid = pid * 10 + (rest[i] - '0');
  }
  for (size_t i = dot + 1; i < dot + 1 + kHex; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(rest[i])) || std::isupper(static_cast<unsigned char>(rest[i])))
      return 0;
  return pid;
}

}  // namespace

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const std::string base = path.filename().string();
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const long pid = TemporaryOwner(it->path().filename().string(), base);
    if (pid <= 0) continue;
    // Gone only when no process has that id (EPERM: one runs, not ours).
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code rmError;
    if (it->is_regular_file(rmError) && !it->is_symlink(rmError) && std::filesystem::remove(it->path(), rmError))
      ++removed;
  }
  return removed;
}

AtomicFile::AtomicFile(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  fd_ = CreateUniqueTemporary(path_, tmp_);
  if (fd_ < 0) {
    done_ = true;
    throw std::runtime_error("cannot create a temporary file beside " + path_.string() + ": " +
                             std::strerror(errno));
  }
}

AtomicFile::~AtomicFile() {
  if (!done_) Discard();
  if (replacedFd_ >= 0) ::close(replacedFd_);
}

void AtomicFile::Discard() {
  const int saved = errno;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ::unlink(tmp_.c_str());
  done_ = true;
  errno = saved;
}

void AtomicFile::Fail(const std::string& what) {
  const std::string reason = what + ": " + std::strerror(errno);
  if (!done_) Discard();
  throw std::runtime_error(reason);
}

void AtomicFile::Append(std::string_view bytes) {
  if (done_) throw std::logic_error("AtomicFile: append after the end of " + path_.string());
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write " + tmp_.string());
    }
    done += static_cast<size_t>(n);
  }
}

void AtomicFile::Commit() {
  if (done_) throw std::logic_error("AtomicFile: commit after the end of " + path_.string());
  if (::fsync(fd_) != 0) Fail("cannot flush " + tmp_.string());
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail("cannot flush " + tmp_.string());
#ifdef O_PATH
  // A hold on the file about to be replaced (never opened for reading, so
  // whatever it is, nothing happens to it) keeps the rename from freeing it.
  replacedFd_ = ::open(path_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
#endif
  if (::rename(tmp_.c_str(), path_.c_str()) != 0) Fail("cannot replace " + path_.string());
  done_ = true;
  // The rename itself lasts once the folder is flushed too.
  const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    const bool flushed = ::fsync(dirFd) == 0;
    ::close(dirFd);
    std::lock_guard lock(watcherMutex());
    if (flushed && folderWatcher()) folderWatcher()(folder);
  }
}

void AtomicFile::SetFolderFlushWatcher(std::function<void(const std::filesystem::path& folder)> watcher) {
  std::lock_guard lock(watcherMutex());
  folderWatcher() = std::move(watcher);
}

}  // namespace engine
