#include "engine/core/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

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

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& data, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
  };
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path tmp;
  const int fd = CreateUniqueTemporary(path, tmp);
  if (fd < 0) return fail("cannot create a temporary file beside " + path.string());
  auto discard = [&](int openFd) {
    const int saved = errno;
    if (openFd >= 0) ::close(openFd);
    ::unlink(tmp.c_str());
    errno = saved;
  };
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      discard(fd);
      return fail("cannot write " + tmp.string());
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    discard(fd);
    return fail("cannot flush " + tmp.string());
  }
  if (::close(fd) != 0) {
    discard(-1);
    return fail("cannot flush " + tmp.string());
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    discard(-1);
    return fail("cannot replace " + path.string());
  }
  // The rename itself lasts once the folder is flushed too.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);  // a hint: the reading goes on to the end
  if (!ec) text.reserve(static_cast<size_t>(size));
  char buf[1 << 16];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) text.append(buf, static_cast<size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace engine
