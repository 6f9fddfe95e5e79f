#pragma once
// Instructions this thread retires in user space, read through the kernel's
// performance counters: a figure that stays put on a loaded machine where
// times do not. Zero when the counters cannot be opened (no perf access).
//
//   benchperf::InstructionCounter instructions;
//   const uint64_t before = instructions.Read();
//   Tick();
//   state.counters["instructions"] = double(instructions.Read() - before);
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace benchperf {

class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (fd_ >= 0) close(fd_);
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  // False where the machine offers no hardware counters (some virtual ones).
  bool available() const { return fd_ >= 0; }

  uint64_t Read() const {
    uint64_t n = 0;
    if (fd_ < 0 || read(fd_, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return 0;
    return n;
  }

 private:
  int fd_ = -1;
};

}  // namespace benchperf
