/*
 * Keeps a picture of attribute numbers and turns it into 32-bit colours, with the text cursor and
 * mouse pointer applied only on the way out. ToXrgb maps the plain pixels through the palette
 * first, then rewrites just the overlay rectangles with what ShownAttribute answers. The setters
 * raise the version through Touch; a write through pixels() does not, so it needs a Touch of its
 * own to be noticed.
 */
#include "platform/frame.h"

#include <bit>
#include <cstring>

namespace platform {

// Levels red, green, blue of the 16 standard colours, as PaletteColour values.
static constexpr int32_t Rgb(int r, int g, int b) {
  return 65536 * b + 256 * g + r;
}
const std::array<int32_t, 16> kStandardPalette = {
    Rgb(0, 0, 0),    Rgb(0, 0, 42),   Rgb(0, 42, 0),   Rgb(0, 42, 42),
    Rgb(42, 0, 0),   Rgb(42, 0, 42),  Rgb(42, 21, 0),  Rgb(42, 42, 42),
    Rgb(21, 21, 21), Rgb(21, 21, 63), Rgb(21, 63, 21), Rgb(21, 63, 63),
    Rgb(63, 21, 21), Rgb(63, 21, 63), Rgb(63, 63, 21), Rgb(63, 63, 63)};

Frame::Frame() : pixels_(static_cast<size_t>(kWidth) * kHeight, 0), palette_(kStandardPalette) {}

void Frame::SetPaletteEntry(int attr, int32_t colour) {
  palette_[attr & 15] = colour;
  Touch();
}

void Frame::SetStandardPalette() {
  palette_ = kStandardPalette;
  Touch();
}

void Frame::SetPointer(const Pointer& p) {
  pointer_ = p;
  Touch();
}

void Frame::SetCursor(const Cursor& c) {
  cursor_ = c;
  Touch();
}

uint32_t Frame::ColourToXrgb(int32_t colour) {
  // Red moves from the lowest byte to the highest; level 42 becomes 168 | 2 = 170 and 63 becomes
  // 255.
  uint32_t r = LevelTo8(colour & 63), g = LevelTo8((colour >> 8) & 63),
           b = LevelTo8((colour >> 16) & 63);
  return (r << 16) | (g << 8) | b;
}

int Frame::ShownAttribute(int x, int y) const {
  int a = At(x, y);
  if (cursor_.visible && x / 8 == cursor_.col - 1 && y / 16 == cursor_.row - 1 && y % 16 >= 14)
    a = cursor_.colour > 15 ? 15 : cursor_.colour;
  if (pointer_.visible) {
    int px = x - (pointer_.x - pointer_.hot_x), py = y - (pointer_.y - pointer_.hot_y);
    if (px >= 0 && px < 16 && py >= 0 && py < 16) {
      int bit = 15 - px;
      // Screen bit 1 with cursor bit 0 keeps the attribute, 0 with 0 gives 0, 0 with 1 gives 15,
      // and 1 with 1 inverts it, 6 becoming 9.
      int and_mask = (pointer_.screen_mask[py] >> bit) & 1 ? 15 : 0;
      int xor_mask = (pointer_.cursor_mask[py] >> bit) & 1 ? 15 : 0;
      a = (a & and_mask) ^ xor_mask;
    }
  }
  return a;
}

void Frame::ToXrgb(uint32_t* out) const {
  std::array<uint32_t, 16> lut;
  for (int i = 0; i < 16; ++i) lut[i] = ColourToXrgb(palette_[i]);
  // Two pixels a look-up: a table of every pair of attributes, each entry both colours.
  std::array<uint64_t, 256> pairs;
  const bool little = std::endian::native == std::endian::little;
  for (int i = 0; i < 256; ++i) {
    uint64_t first = lut[i & 15], second = lut[i >> 4];
    // The copy below keeps the byte order, so the first pixel must fill the half that lies lower
    // in memory.
    pairs[i] = little ? first | second << 32 : second | first << 32;
  }
  const uint8_t* src = pixels_.data();
  const size_t n = pixels_.size();  // even
  for (size_t i = 0; i < n; i += 2) {
    // Attributes 3 then 10 look up entry 3 + 160 = 163; the masks keep the index below 256.
    uint64_t two = pairs[(src[i] & 15) | (src[i + 1] & 15) << 4];
    std::memcpy(out + i, &two, sizeof two);
  }
  // The overlays touch a few hundred pixels at most.
  if (cursor_.visible && cursor_.row >= 1 && cursor_.row <= 30 && cursor_.col >= 1 &&
      cursor_.col <= 80) {
    for (int y = (cursor_.row - 1) * 16 + 14; y < cursor_.row * 16; ++y)
      for (int x = (cursor_.col - 1) * 8; x < cursor_.col * 8; ++x)
        out[static_cast<size_t>(y) * kWidth + x] = lut[ShownAttribute(x, y)];
  }
  if (pointer_.visible) {
    int left = pointer_.x - pointer_.hot_x, top = pointer_.y - pointer_.hot_y;
    for (int y = top; y < top + 16; ++y) {
      // A pointer near an edge hangs over it; those pixels are skipped, not written outside the
      // picture.
      if (y < 0 || y >= kHeight) continue;
      for (int x = left; x < left + 16; ++x) {
        if (x < 0 || x >= kWidth) continue;
        out[static_cast<size_t>(y) * kWidth + x] = lut[ShownAttribute(x, y)];
      }
    }
  }
}

}  // namespace platform
