// Placeholder until the number and format work lands.
#include "platform/format.h"

#include <cmath>

#include "platform/errors.h"

namespace platform {

int64_t RoundHalfEven(double value) { return static_cast<int64_t>(std::nearbyint(value)); }
int64_t IntegerPart(double value) { return static_cast<int64_t>(std::floor(value)); }
int16_t ToInt16(double value) {
  int64_t v = RoundHalfEven(value);
  if (v < -32768 || v > 32767) throw BasicError(ErrorCode::kOverflow);
  return static_cast<int16_t>(v);
}
std::string NumberText(double) { return {}; }
double TextValue(std::string_view) { return 0; }
bool ParseWholeNumber(std::string_view, double&) { return false; }
std::string UpperCase(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}
std::string FormatText(std::string_view, std::initializer_list<FormatItem>) { return {}; }

}  // namespace platform
