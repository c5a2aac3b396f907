// Formatted text with any format and any items: no crash, no hang, only the runtime's errors.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // First byte: how many items (0-7); then per item a kind byte and its bytes; the rest is
  // the format.
  size_t p = 0;
  auto take = [&](size_t n) {
    std::string s(reinterpret_cast<const char*>(data + p), std::min(n, size - p));
    p += s.size();
    return s;
  };
  if (size == 0) return 0;
  size_t count = data[p++] % 8;
  std::vector<platform::FormatItem> items;
  for (size_t i = 0; i < count && p < size; ++i) {
    uint8_t kind = data[p++];
    if (kind & 1) {
      std::string bits = take(sizeof(double));
      double v = 0;
      std::memcpy(&v, bits.data(), bits.size());
      items.emplace_back(v);
    } else {
      items.emplace_back(take(kind >> 1));
    }
  }
  std::string format = take(size);
  try {
    std::string out = platform::FormatText(format, items);
    // Nothing is ever printed beyond the format's own characters and the items' own width:
    // bounded by the format repeated once per item, plus each item whole.
    size_t bound = format.size() * (items.size() + 1);
    for (const auto& item : items) bound += item.is_number() ? 400 : item.text().size();
    if (out.size() > bound) __builtin_trap();
  } catch (const platform::BasicError&) {
  }
  return 0;
}
