// Numbers as text, text as numbers, formatted text and rounding, by the old runtime's rules.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Nearest integer, halves to even (the conversion of a real to an integer).
int64_t RoundHalfEven(double value);
// The integer part: rounds down.
int64_t IntegerPart(double value);
// Conversion to a 16-bit integer: nearest, halves to even; outside -32768..32767 throws
// BasicError(kOverflow).
int16_t ToInt16(double value);

// A number as text: a blank in front when it is not negative (" 7", "-3", " .5"); whole
// numbers as plain digits, never in exponent form.
std::string NumberText(double value);
// Text as a number: leading blanks skipped, the longest numeric beginning read ("&H" starts
// a hexadecimal number, "&HFFFF" is -1 as 16 bits); text that does not begin with one gives 0.
double TextValue(std::string_view text);
// True when the whole text (blanks at both ends aside) is one number; its value in `value`.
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
// number; too wide a number is printed whole after a "%"); a backslash, n blanks and a
// backslash a text field n + 2 wide (cut or padded); "!" the first character of a text;
// every other character stands for itself. The characters after a field are printed after
// its item up to the next field or the end; the output stops where the items run out.
std::string FormatText(std::string_view format, std::initializer_list<FormatItem> items);

}  // namespace platform
