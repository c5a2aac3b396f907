// Comma fields of a text file: any bytes read as fields that hold no separator and no blank
// at either end, and the same fields whatever the size of the buffer they are read through.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_fields.h"

namespace {

std::vector<std::string> Fields(std::string_view text, size_t buffer_size) {
  size_t given = 0;
  platform::TextFields fields(
      [&](char* into, size_t size) {
        size_t n = std::min(size, text.size() - given);
        std::memcpy(into, text.data() + given, n);
        given += n;
        return n;
      },
      buffer_size);
  std::vector<std::string> out;
  while (!fields.AtEnd()) {
    out.push_back(fields.Next());
    if (out.size() > text.size()) __builtin_trap();  // each field passes over a byte at least
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t buffer_size = data[0] % 16 + 1;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::string> whole = Fields(text, 1 << 16);
  size_t cursor = 0;
  for (const std::string& field : whole) {
    if (field.find_first_of(",\r\n") != std::string::npos) __builtin_trap();
    if (!field.empty() && (field.front() == ' ' || field.back() == ' ')) __builtin_trap();
    if (field.size() > platform::TextFields::kLongestField) __builtin_trap();
    // The fields stand in the text in their order.
    size_t at = text.find(field, cursor);
    if (at == std::string_view::npos) __builtin_trap();
    cursor = at + field.size();
  }
  if (Fields(text, buffer_size) != whole) __builtin_trap();
  return 0;
}
