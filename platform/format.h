// Numbers as text, text as numbers, formatted text and rounding, by the old runtime's rules.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Nearest integer, halves to even (the conversion of a real to an integer). Beyond the
// int64 range the result saturates; NaN gives 0.
int64_t RoundHalfEven(double value);
// The integer part: rounds down (saturating like RoundHalfEven).
int64_t IntegerPart(double value);
// Conversion to a 16-bit integer: nearest, halves to even; outside -32768..32767 (or NaN)
// throws BasicError(kOverflow).
int16_t ToInt16(double value);

// A number as text: a blank in front when it is not negative (" 7", "-3"). Whole numbers
// below 1e16 as plain digits, never in exponent form; others as the old single-precision
// print: seven significant digits, no zero before the point (" .5", "-.25", " 2.5E-08").
std::string NumberText(double value);
// The digits of a whole number, "-" in front when negative, never in exponent form.
std::string WholeNumberDigits(double whole);
// Text as a number: leading blanks skipped, the longest numeric beginning read: a sign,
// digits, a point and fraction, an exponent after E or D ("12abc" is 12, "1.5E2x" 150).
// "&H" starts a hexadecimal number: up to FFFF the 16-bit pattern ("&HFFFF" is -1), up to
// FFFFFFFF the 32-bit one. Text that does not begin with a number gives 0. A number beyond
// the range of a double gives the largest double of its sign, never an error.
double TextValue(std::string_view text);
// True when the whole text (blanks at both ends aside) is one number as TextValue reads it
// (so "12abc", "1,2" and "" are not); its value in `value`.
bool ParseWholeNumber(std::string_view text, double& value);

// Letters a-z become A-Z, other characters unchanged.
std::string UpperCase(std::string_view text);

// One item of a formatted text: a number or a text.
class FormatItem {
 public:
  FormatItem(double v) : value_(v) {}
  FormatItem(int v) : value_(static_cast<double>(v)) {}
  FormatItem(long v) : value_(static_cast<double>(v)) {}
  FormatItem(long long v) : value_(static_cast<double>(v)) {}
  FormatItem(float v) : value_(static_cast<double>(v)) {}
  FormatItem(const char* s) : value_(std::string(s)) {}
  FormatItem(std::string s) : value_(std::move(s)) {}
  FormatItem(std::string_view s) : value_(std::string(s)) {}
  bool is_number() const { return std::holds_alternative<double>(value_); }
  double number() const { return std::get<double>(value_); }
  const std::string& text() const { return std::get<std::string>(value_); }

 private:
  std::variant<double, std::string> value_;
};

// Formatted text: each run of "#" is a number field (right-aligned, rounded to a whole
// number with halves to even; too wide a number is printed whole after a "%"); a backslash, n
// blanks and a backslash a text field n + 2 wide (cut or padded); "!" the first character of a
// text; every other character stands for itself. The characters after a field are printed after its
// item up to the next field or the end; the output stops where the items run out. More items than
// fields use the format again from its start. A number for a text field or a text for a number
// field throws BasicError(kTypeMismatch); items for a format without a field throw
// BasicError(kIllegalFunctionCall).
std::string FormatText(std::string_view format, std::span<const FormatItem> items);
inline std::string FormatText(std::string_view format, std::initializer_list<FormatItem> items) {
  return FormatText(format, std::span<const FormatItem>(items.begin(), items.size()));
}

}  // namespace platform
