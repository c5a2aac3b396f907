// Text to number: any text reads as a number or 0, and agrees with the whole-line reading.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  double value = platform::TextValue(text);
  if (std::isnan(value) || std::isinf(value)) __builtin_trap();
  double whole = 0;
  if (platform::ParseWholeNumber(text, whole) && whole != value) __builtin_trap();
  // The text form reads back as the number, to the seven digits it shows.
  double back = platform::TextValue(platform::NumberText(value));
  if (std::fabs(back - value) > std::fabs(value) * 1e-6) __builtin_trap();
  return 0;
}
