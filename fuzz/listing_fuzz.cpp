// The pattern listing over a directory of random names: it lists or says "File not found"
// (or "Bad file name" for a pattern DOS refused), and leaves the cursor at a line's start.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace fs = std::filesystem;

namespace {

// A directory of its own, the current one while the fuzzer runs, removed at the end.
struct ScratchDirectory {
  ScratchDirectory() {
    std::random_device rd;
    path = fs::temp_directory_path() / ("kzo-listing-fuzz-" + std::to_string(rd()));
    fs::create_directories(path);
    fs::current_path(path);
  }
  ~ScratchDirectory() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

const fs::path& Directory() {
  static const ScratchDirectory dir;
  return dir.path;
}

}  // namespace

// The first line is the pattern, every further line the name of a file to create.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& dir = Directory();
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t end = input.find('\n');
  std::string pattern(input.substr(0, end));
  while (end != std::string_view::npos) {
    size_t start = end + 1;
    end = input.find('\n', start);
    std::string name(input.substr(start, end == std::string_view::npos ? end : end - start));
    if (name.empty() || name.size() > 200 || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
      continue;
    std::ofstream(dir / name).put('x');
  }

  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  m.screen().SetMode();
  try {
    m.dos().Files(pattern);
  } catch (const platform::BasicError& e) {
    if (e.code() != platform::ErrorCode::kFileNotFound &&
        e.code() != platform::ErrorCode::kBadFileName)
      __builtin_trap();
  }
  if (m.text().Column() != 1) __builtin_trap();
  return 0;
}
