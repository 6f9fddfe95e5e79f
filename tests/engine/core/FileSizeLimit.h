#pragma once
// Makes every file write of this process past `bytes` fail, as a full disk
// would, for the life of the object (the kernel's file-size limit, with its
// signal ignored so that the write returns an error instead).
//
//   { FileSizeLimit full(16); EXPECT_FALSE(WriteFileAtomically(file, big)); }
#include <sys/resource.h>

#include <csignal>

namespace engine_test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace engine_test
