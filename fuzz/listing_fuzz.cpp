// The pattern listing over a directory of random names: it lists or says "File not found"
// (or "Bad file name" for a pattern DOS refused), and leaves the cursor at a line's start.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/scratch_directory.h"
#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace fs = std::filesystem;

// The first line is the pattern, every further line the name of a file to create.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const kzo_fuzz::ScratchDirectory scratch("listing");
  const fs::path& dir = scratch.Fresh();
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
