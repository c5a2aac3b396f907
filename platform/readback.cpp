// Reading text back from the pixels, for tests: each cell is matched against the glyphs.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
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

// Per byte of v: 0x80 where the byte is not zero, 0 where it is.
uint64_t NonZeroBytes(uint64_t v) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  return (((v & kLow7) + kLow7) | v) & ~kLow7;
}

// The eight 0x80 flags of NonZeroBytes as a glyph row byte, leftmost pixel in bit 7.
unsigned char GatherRow(uint64_t flags) {
  return static_cast<unsigned char>(((flags >> 7) * 0x8040201008040201ull) >> 56);
}

uint64_t Splat(uint8_t a) {
  return a * 0x0101010101010101ull;
}

char ReadCell(const Frame& frame, int row, int col) {
  static_assert(std::endian::native == std::endian::little, "cell rows are read as words");
  const uint8_t* cell = frame.pixels() + (row - 1) * 16 * Frame::kWidth + (col - 1) * 8;
  // `differs` marks the pixels that are not in the colour of the first one; at most one
  // other colour may take them for the cell to be a character.
  const uint8_t first = cell[0];
  int other = -1;
  Shape differs{};
  for (int y = 0; y < 16; ++y) {
    uint64_t word;
    std::memcpy(&word, cell + y * Frame::kWidth, 8);
    const uint64_t flags = NonZeroBytes(word ^ Splat(first));
    if (flags == 0) continue;
    if (other < 0) other = cell[y * Frame::kWidth + std::countr_zero(flags) / 8];
    const uint64_t mask = (flags >> 7) * 0xFF;
    if (((word ^ Splat(static_cast<uint8_t>(other))) & mask) != 0) return kNoGlyph;
    differs[y] = GatherRow(flags);
  }
  if (other < 0) return first == 0 ? ' ' : static_cast<char>(219);
  Shape inverse;
  for (int y = 0; y < 16; ++y) inverse[y] = static_cast<unsigned char>(~differs[y]);
  // Glyphs are drawn on attribute 0, so with 0 in the cell the other colour is the glyph.
  const int as_other = first == 0 || other != 0 ? Lookup(differs) : -1;
  const int as_first = other == 0 || first != 0 ? Lookup(inverse) : -1;
  int best = as_other;
  if (as_first >= 0 && (best < 0 || Preference(as_first) < Preference(best))) best = as_first;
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
  const uint64_t version = machine_.screen().frame().version();
  if (version == read_version_) return read_screen_;
  read_screen_.clear();
  for (int row = 1; row <= kRows; ++row) {
    if (row > 1) read_screen_ += '\n';
    read_screen_ += ReadRow(row);
  }
  read_version_ = version;
  return read_screen_;
}

bool Text::ScreenContains(std::string_view text) const {
  ReadScreen();
  return read_screen_.find(text) != std::string::npos;
}

}  // namespace platform
