// Formatted text: number fields, text fields and the characters between them.
#include "platform/format.h"

#include <cmath>
#include <vector>

#include "platform/errors.h"

namespace platform {

namespace {

struct Segment {
  enum class Kind { kLiteral, kNumber, kText } kind = Kind::kLiteral;
  std::string literal;
  size_t width = 0;
};

// A backslash closes a text field only after nothing but blanks; otherwise it is itself.
size_t TextFieldEnd(std::string_view format, size_t open) {
  size_t p = open + 1;
  while (p < format.size() && format[p] == ' ') ++p;
  return p < format.size() && format[p] == '\\' ? p : std::string_view::npos;
}

std::vector<Segment> Parse(std::string_view format) {
  std::vector<Segment> segments;
  auto literal = [&](char c) {
    if (segments.empty() || segments.back().kind != Segment::Kind::kLiteral)
      segments.push_back(Segment{});
    segments.back().literal += c;
  };
  for (size_t p = 0; p < format.size();) {
    char c = format[p];
    if (c == '#') {
      size_t end = format.find_first_not_of('#', p);
      if (end == std::string_view::npos) end = format.size();
      segments.push_back(Segment{Segment::Kind::kNumber, {}, end - p});
      p = end;
    } else if (c == '!') {
      segments.push_back(Segment{Segment::Kind::kText, {}, 1});
      ++p;
    } else if (size_t close = c == '\\' ? TextFieldEnd(format, p) : std::string_view::npos;
               close != std::string_view::npos) {
      segments.push_back(Segment{Segment::Kind::kText, {}, close - p + 1});
      p = close + 1;
    } else {
      literal(c);
      ++p;
    }
  }
  return segments;
}

std::string Fill(const Segment& field, const FormatItem& item) {
  if (field.kind == Segment::Kind::kNumber) {
    if (!item.is_number()) throw BasicError(ErrorCode::kTypeMismatch);
    // Halves go to even here as in every other conversion of a real to a whole number.
    std::string digits = WholeNumberDigits(std::nearbyint(item.number()));
    if (digits.size() > field.width) return "%" + digits;
    return std::string(field.width - digits.size(), ' ') + digits;
  }
  if (item.is_number()) throw BasicError(ErrorCode::kTypeMismatch);
  std::string text = item.text().substr(0, field.width);
  text.resize(field.width, ' ');
  return text;
}

}  // namespace

std::string FormatText(std::string_view format, std::span<const FormatItem> items) {
  std::vector<Segment> segments = Parse(format);
  bool has_field = false;
  for (const Segment& s : segments) has_field |= s.kind != Segment::Kind::kLiteral;
  if (!has_field && items.size() > 0) throw BasicError(ErrorCode::kIllegalFunctionCall);

  std::string out;
  auto next = items.begin();
  for (;;) {
    for (const Segment& s : segments) {
      if (s.kind == Segment::Kind::kLiteral) {
        out += s.literal;
      } else {
        if (next == items.end()) return out;
        out += Fill(s, *next++);
      }
    }
    // More items than fields: the format is used again from its start.
    if (next == items.end()) return out;
  }
}

}  // namespace platform
