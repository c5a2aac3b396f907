/*
 * Each helper sets up a condition of the host that file code must cope with, and undoes it when
 * done. The two classes work by scope: the constructor changes the process's current directory or
 * the thread's capabilities and notes what it replaced, and the destructor puts that back only as
 * far as the change was made. RunKilledAtChange instead forks, so the action's work in memory
 * stays in the child while its file changes remain for the caller to inspect.
 */
#include "tests/support/host_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <random>

namespace kzo_test {

namespace fs = std::filesystem;

SmallFileSystem::SmallFileSystem(int64_t bytes) : old_(fs::current_path()) {
  std::random_device rd;
  path_ = fs::temp_directory_path() / ("kzo-small-" + std::to_string(rd()));
  fs::create_directories(path_);
  std::string options = "size=" + std::to_string(bytes);
  // On failure the current directory stays as it was; the destructor still removes the empty
  // directory.
  if (mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    reason_ = std::string("no tmpfs could be mounted (") + std::strerror(errno) + ")";
    return;
  }
  mounted_ = true;
  fs::current_path(path_);
}

SmallFileSystem::~SmallFileSystem() {
  std::error_code ec;
  // Leave before unmounting, and unmount before deleting, so that remove_all meets just the bare
  // mount point. The lazy detach succeeds even while files on it are open.
  fs::current_path(old_, ec);
  if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  fs::remove_all(path_, ec);
}

void SmallFileSystem::FillUpTo(int64_t free_bytes) const {
  // With 1000 bytes available and 200 to leave, 800 are appended; with fewer than 200 available
  // the fill is negative and nothing is written.
  int64_t fill = static_cast<int64_t>(fs::space(path_).available) - free_bytes;
  std::ofstream out(path_ / "FILLER.BIN", std::ios::binary | std::ios::app);
  out << std::string(static_cast<size_t>(std::max<int64_t>(fill, 0)), 'f');
}

namespace {

constexpr uint32_t kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Pid 0 in the header means the calling thread. Version 3 splits each set over two 32-bit words,
// hence the array of two.
bool Capabilities(bool set, __user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

}  // namespace

FileRightsApply::FileRightsApply() {
  __user_cap_data_struct data[2] = {};
  if (!Capabilities(false, data)) return;
  effective_[0] = data[0].effective;
  effective_[1] = data[1].effective;
  if ((data[0].effective & kOverrides) == 0) {
    ok_ = true;
    return;
  }
  // Only the effective set shrinks. The permitted set keeps the bits, which is what lets the
  // destructor raise them again.
  data[0].effective &= ~kOverrides;
  ok_ = dropped_ = Capabilities(true, data);
}

FileRightsApply::~FileRightsApply() {
  if (!dropped_) return;
  __user_cap_data_struct data[2] = {};
  if (!Capabilities(false, data)) return;
  data[0].effective = effective_[0];
  data[1].effective = effective_[1];
  Capabilities(true, data);
}

namespace {

// Whether a system call about to run changes a file (writes to the terminal do not count).
bool ChangesAFile(const __ptrace_syscall_info& info) {
  const auto& a = info.entry.args;
  switch (info.entry.nr) {
    case SYS_write:
    case SYS_pwrite64:
    case SYS_writev:
    case SYS_pwritev:
    case SYS_pwritev2:
      // Descriptors 0 to 2 are the standard streams.
      return a[0] > 2;
    case SYS_open:
      return (a[1] & (O_CREAT | O_TRUNC)) != 0;
    case SYS_openat:
      return (a[2] & (O_CREAT | O_TRUNC)) != 0;
    case SYS_creat:
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_unlink:
    case SYS_unlinkat:
    case SYS_truncate:
    case SYS_ftruncate:
    case SYS_fallocate:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<bool> RunKilledAtChange(int n, const std::function<void()>& action) {
  constexpr int kUntraced = 3;
  pid_t child = fork();
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kUntraced);
    // Stops the child until the parent has set its trace options, so no call of the action goes by
    // uncounted.
    raise(SIGSTOP);
    try {
      action();
    } catch (...) {
      _exit(2);
    }
    // _exit skips the exit handlers and stream buffers inherited from the parent.
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "the child could not be started";
    return false;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kUntraced) return std::nullopt;
  if (!WIFSTOPPED(status)) {
    ADD_FAILURE() << "the child could not be started under trace";
    return false;
  }
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int changes = 0, pass_signal = 0;
  for (;;) {
    if (ptrace(PTRACE_SYSCALL, child, nullptr, pass_signal) != 0) {
      ADD_FAILURE() << "the child could not be traced: " << std::strerror(errno);
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return false;
    }
    pass_signal = 0;
    if (waitpid(child, &status, 0) != child) return false;
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
          << "the child ended with status " << status;
      return false;
    }
    // TRACESYSGOOD sets bit 0x80 on system call stops; any other stop is a signal, handed on to
    // the child when it resumes.
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      pass_signal = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) continue;
    // Each call stops at entry and at exit; counting entries alone counts it once. With n = 2 the
    // first change completes and the second is killed at its entry.
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY && ChangesAFile(info) && ++changes == n) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return true;
    }
  }
}

}  // namespace kzo_test
