// Reading text back from the pixels, for tests: each cell is matched against the glyphs.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/machine.h"
#include "platform/text.h"

namespace platform {

namespace {

// A cell's shape: one bit per pixel, 16 rows of 8.
using Shape = std::array<unsigned char, 16>;

// Where several codes share a glyph: printable ASCII first, then the upper half, then the
// control codes, so a blank reads as ' ' and never as 0 or 255.
int Preference(int c) {
  if (c >= 32 && c < 127) return c;
  if (c >= 128 && c < 255) return 256 + c;
  if (c >= 1 && c < 32) return 512 + c;
  return 768 + c;
}

struct Entry {
  Shape shape;
  unsigned char code;
};

const std::vector<Entry>& Shapes() {
  static const std::vector<Entry> table = [] {
    std::vector<Entry> t(256);
    for (int c = 0; c < 256; ++c) {
      std::memcpy(t[c].shape.data(), Glyph(static_cast<unsigned char>(c)), 16);
      t[c].code = static_cast<unsigned char>(c);
    }
    std::stable_sort(t.begin(), t.end(), [](const Entry& a, const Entry& b) {
      if (a.shape != b.shape) return a.shape < b.shape;
      return Preference(a.code) < Preference(b.code);
    });
    return t;
  }();
  return table;
}

// The code whose glyph is `shape`, or -1.
int Lookup(const Shape& shape) {
  const std::vector<Entry>& t = Shapes();
  auto it = std::lower_bound(t.begin(), t.end(), shape,
                             [](const Entry& e, const Shape& s) { return e.shape < s; });
  return it != t.end() && it->shape == shape ? it->code : -1;
}

constexpr char kNoGlyph = '\x01';

char ReadCell(const Frame& frame, int row, int col) {
  const int x0 = (col - 1) * 8, y0 = (row - 1) * 16;
  // The cell's colours: at most two make a character.
  int colours[2] = {frame.At(x0, y0), -1};
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) {
      int a = frame.At(x0 + x, y0 + y);
      if (a == colours[0] || a == colours[1]) continue;
      if (colours[1] >= 0) return kNoGlyph;
      colours[1] = a;
    }
  if (colours[1] < 0) return colours[0] == 0 ? ' ' : static_cast<char>(219);
  int best = -1;
  for (int fg : colours) {
    // Glyphs are drawn on attribute 0; with 0 in the cell only the other can be the glyph.
    if (fg == 0) continue;
    Shape shape{};
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x)
        if (frame.At(x0 + x, y0 + y) == fg) shape[y] |= static_cast<unsigned char>(0x80 >> x);
    const int code = Lookup(shape);
    if (code >= 0 && (best < 0 || Preference(code) < Preference(best))) best = code;
  }
  return best < 0 ? kNoGlyph : static_cast<char>(best);
}

}  // namespace

std::string Text::ReadBack(int row, int col, int count) const {
  const Frame& frame = machine_.screen().frame();
  std::string out;
  if (row < 1 || col < 1 || col > kColumns) return out;
  for (; count > 0 && row <= kRows; --count) {
    out += ReadCell(frame, row, col);
    if (++col > kColumns) {
      col = 1;
      ++row;
    }
  }
  return out;
}

std::string Text::ReadScreen() const {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    if (row > 1) out += '\n';
    out += ReadRow(row);
  }
  return out;
}

bool Text::ScreenContains(std::string_view text) const {
  return ReadScreen().find(text) != std::string::npos;
}

}  // namespace platform
