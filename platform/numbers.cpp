// Rounding, numbers as text and text as numbers.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/errors.h"
#include "platform/format.h"

namespace platform {

namespace {

// Beyond this a double has no fraction left and int64 would overflow.
constexpr double kInt64Limit = 9.2e18;
// Whole numbers below this print as plain digits, as the exact integer types did.
constexpr double kPlainWholeLimit = 1e16;
// The old single-precision print shows seven significant digits.
constexpr int kSingleDigits = 7;

int64_t Saturate(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= kInt64Limit) return std::numeric_limits<int64_t>::max();
  if (whole <= -kInt64Limit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(whole);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "&H" and hexadecimal digits from `pos`; the value takes the 16-bit pattern when it fits 16
// bits and the 32-bit pattern when it fits 32, as the integer types of the old runtime did.
bool ScanHex(std::string_view text, size_t& pos, double& value) {
  if (pos + 1 >= text.size() || text[pos] != '&' || (text[pos + 1] != 'H' && text[pos + 1] != 'h'))
    return false;
  size_t p = pos + 2;
  double v = 0;
  for (; p < text.size() && HexDigit(text[p]) >= 0; ++p) v = v * 16 + HexDigit(text[p]);
  v = std::min(v, std::numeric_limits<double>::max());  // as a decimal number too large
  if (v <= 0xFFFF) {
    value = static_cast<int16_t>(static_cast<uint16_t>(v));
  } else if (v <= 0xFFFFFFFFu) {
    value = static_cast<int32_t>(static_cast<uint32_t>(v));
  } else {
    value = v;
  }
  pos = p;
  return true;
}

// Sign, digits, point, fraction and an exponent of E or D from `pos`. False when no digit
// of a mantissa is there.
bool ScanDecimal(std::string_view text, size_t& pos, double& value) {
  size_t p = pos;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  std::string clean;
  size_t digits = 0;
  for (; p < text.size() && IsDigit(text[p]); ++p, ++digits) clean += text[p];
  if (p < text.size() && text[p] == '.') {
    clean += text[p++];
    for (; p < text.size() && IsDigit(text[p]); ++p, ++digits) clean += text[p];
  }
  if (digits == 0) return false;
  if (p < text.size() && (text[p] == 'E' || text[p] == 'e' || text[p] == 'D' || text[p] == 'd')) {
    size_t q = p + 1;
    std::string exponent = "e";
    if (q < text.size() && (text[q] == '+' || text[q] == '-')) exponent += text[q++];
    size_t start = q;
    for (; q < text.size() && IsDigit(text[q]); ++q) exponent += text[q];
    if (q > start) {
      clean += exponent;
      p = q;
    }
  }
  double v = 0;
  auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too small gives 0; too large stays the largest number, so range checks still refuse it.
    bool huge = clean.find("e-") == std::string::npos;
    v = huge ? std::numeric_limits<double>::max() : 0.0;
  }
  value = negative ? -v : v;
  pos = p;
  return true;
}

bool ScanNumber(std::string_view text, size_t& pos, double& value) {
  return ScanHex(text, pos, value) || ScanDecimal(text, pos, value);
}

size_t SkipBlanks(std::string_view text, size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

// A number as the old single-precision print shows it, without the sign position: seven
// significant digits, no leading zero before the point, exponent form only when the digits
// would not fit in seven places.
std::string SingleDigits(double magnitude) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                         kSingleDigits - 1);
  std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  size_t e_at = s.find('e');
  std::string digits;
  for (char c : s.substr(0, e_at))
    if (IsDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = std::atoi(std::string(s.substr(e_at + 1)).c_str());
  int length = static_cast<int>(digits.size());
  std::string out = digits;
  if (exponent >= 0 && exponent < kSingleDigits) {
    if (length <= exponent + 1) {
      out.append(static_cast<size_t>(exponent + 1 - length), '0');
    } else {
      out.insert(static_cast<size_t>(exponent + 1), 1, '.');
    }
    return out;
  }
  if (exponent < 0 && -exponent - 1 + length <= kSingleDigits) {
    out.insert(0, static_cast<size_t>(-exponent - 1), '0');
    out.insert(0, 1, '.');
    return out;
  }
  if (length > 1) out.insert(1, 1, '.');
  out += exponent < 0 ? "E-" : "E+";
  if (std::abs(exponent) < 10) out += '0';
  out += std::to_string(std::abs(exponent));
  return out;
}

}  // namespace

int64_t RoundHalfEven(double value) {
  return Saturate(std::nearbyint(value));
}

int64_t IntegerPart(double value) {
  return Saturate(std::floor(value));
}

int16_t ToInt16(double value) {
  double whole = std::nearbyint(value);
  if (!(whole >= -32768 && whole <= 32767)) throw BasicError(ErrorCode::kOverflow);
  return static_cast<int16_t>(whole);
}

std::string WholeNumberDigits(double whole) {
  if (std::fabs(whole) < kInt64Limit) return std::to_string(static_cast<int64_t>(whole));
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
  return std::string(buf, r.ptr);
}

std::string NumberText(double value) {
  if (value == 0) return " 0";
  std::string sign = value < 0 ? "-" : " ";
  double magnitude = std::fabs(value);
  if (std::isnan(magnitude)) return " NaN";
  if (std::isinf(magnitude)) return sign + "Inf";
  if (magnitude == std::floor(magnitude) && magnitude < kPlainWholeLimit)
    return sign + std::to_string(static_cast<int64_t>(magnitude));
  return sign + SingleDigits(magnitude);
}

double TextValue(std::string_view text) {
  size_t pos = SkipBlanks(text, 0);
  double value = 0;
  return ScanNumber(text, pos, value) ? value : 0;
}

bool ParseWholeNumber(std::string_view text, double& value) {
  size_t pos = SkipBlanks(text, 0);
  double v = 0;
  if (!ScanNumber(text, pos, v) || SkipBlanks(text, pos) != text.size()) return false;
  value = v;
  return true;
}

std::string UpperCase(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace platform
