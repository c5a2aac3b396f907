// A directory of a fuzz target's own: the current one while the target runs, emptied before
// each input and removed at the end.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace kzo_fuzz {

class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& target) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("kzo-" + target + "-fuzz-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~ScratchDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // Empties it for the next input.
  const std::filesystem::path& Fresh() const {
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      std::filesystem::remove_all(entry.path());
    return path_;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace kzo_fuzz
