// Host conditions for file tests: a small file system that fills up, file rights that hold
// for root too, and a child process killed in the middle of its file work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kzo_test {

// A tmpfs of `bytes` mounted on a fresh directory, the current one while it lives. Mounting
// needs root: without it mounted() is false and reason() says why.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(int64_t bytes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& reason() const { return reason_; }
  const std::filesystem::path& path() const { return path_; }
  // Fills it up (the file FILLER.BIN grows) until `free_bytes` are left.
  void FillUpTo(int64_t free_bytes) const;

 private:
  std::filesystem::path path_, old_;
  bool mounted_ = false;
  std::string reason_;
};

// While it lives, file rights hold for this thread even when it runs as root: the
// capabilities that override them leave the effective set, and come back at the end.
class FileRightsApply {
 public:
  FileRightsApply();
  ~FileRightsApply();
  FileRightsApply(const FileRightsApply&) = delete;
  FileRightsApply& operator=(const FileRightsApply&) = delete;

  bool ok() const { return ok_; }

 private:
  bool ok_ = false, dropped_ = false;
  uint32_t effective_[2] = {};
};

// Runs `action` in a child process traced by this one, which kills it as its `n`-th change of
// a file begins (a write to a file, a rename, a delete, a truncation, a create); the changes
// before it are done. Returns whether the child was killed: false when `action` ended first,
// nothing when the host lets no process be traced.
std::optional<bool> RunKilledAtChange(int n, const std::function<void()>& action);

}  // namespace kzo_test
