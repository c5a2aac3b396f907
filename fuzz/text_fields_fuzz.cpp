// Comma fields of a text file: any bytes read as fields that hold no separator and no
// blank at either end, and every byte is passed over exactly once.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t before = pos;
    std::string field = platform::NextTextField(text, pos);
    if (pos <= before || pos > text.size()) __builtin_trap();
    if (field.find_first_of(",\r\n") != std::string::npos) __builtin_trap();
    if (!field.empty() && (field.front() == ' ' || field.back() == ' ')) __builtin_trap();
    // The field stands in what was passed over, whole.
    if (text.substr(before, pos - before).find(field) == std::string_view::npos) __builtin_trap();
  }
  return 0;
}
