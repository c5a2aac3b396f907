// DOS name checks on any text: a name taken is a bare 8.3 name of allowed characters that
// checks to itself and matches its own key; one refused is "Bad file name", never more.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_names.h"
#include "platform/errors.h"

namespace {

bool Refused(char c) {
  return static_cast<unsigned char>(c) < 32 ||
         std::string_view("\"*+,/:;<=>?[\\]|").find(c) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string name;
  try {
    name = platform::DosName(text);
  } catch (const platform::BasicError& e) {
    if (e.code() != platform::ErrorCode::kBadFileName) __builtin_trap();
    name.clear();
  }
  if (!name.empty()) {
    size_t point = name.find('.');
    std::string_view base = std::string_view(name).substr(0, point);
    size_t ext = point == std::string::npos ? 0 : name.size() - point - 1;
    if (base.empty() || base.size() > 8 || ext > 3) __builtin_trap();
    if (name.find('.', point == std::string::npos ? name.size() : point + 1) != std::string::npos)
      __builtin_trap();
    for (char c : name)
      if (Refused(c)) __builtin_trap();
    if (platform::DosName(name) != name || !platform::FitsEightThree(name)) __builtin_trap();
    std::string key = platform::NameKey(name);
    if (key.size() != 11 || !platform::KeyMatches(key, key)) __builtin_trap();
  }
  // As a pattern: a key of 11, which matches what it was made from when that is a name.
  try {
    std::string pattern = platform::NameKey(text);
    if (pattern.size() != 11) __builtin_trap();
    if (!name.empty() && name.size() == text.size() &&
        !platform::KeyMatches(pattern, platform::NameKey(name)))
      __builtin_trap();
  } catch (const platform::BasicError& e) {
    if (e.code() != platform::ErrorCode::kBadFileName) __builtin_trap();
  }
  return 0;
}
