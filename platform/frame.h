// The picture the machine shows: attribute numbers per pixel, the 16-entry palette, and
// the overlays (mouse pointer, text cursor) that are drawn over it but never into it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Frame {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  Frame();

  // Attribute (0-15) of every pixel, row-major, kWidth * kHeight bytes.
  uint8_t* pixels() { return pixels_.data(); }
  const uint8_t* pixels() const { return pixels_.data(); }
  uint8_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * kWidth + x]; }

  // Palette entries as PaletteColour values: 65536 x blue + 256 x green + red, levels 0-63.
  const std::array<int32_t, 16>& palette() const { return palette_; }
  void SetPaletteEntry(int attr, int32_t colour);
  void SetStandardPalette();

  // Bumped on every change of pixels, palette or overlays; the pump presents on change.
  uint64_t version() const { return version_; }
  void Touch() { ++version_; }

  struct Pointer {
    bool visible = false;
    int x = 0, y = 0;          // hot-spot position on the screen
    int hot_x = 0, hot_y = 0;  // may lie outside the 16 x 16 shape
    std::array<uint16_t, 16> screen_mask{};
    std::array<uint16_t, 16> cursor_mask{};  // bit 15 is the leftmost pixel
  };
  struct Cursor {
    bool visible = false;  // shown and the program waits for a key or a typed line
    int row = 1, col = 1, colour = 15;
    bool operator==(const Cursor&) const = default;
  };
  const Pointer& pointer() const { return pointer_; }
  const Cursor& cursor() const { return cursor_; }
  void SetPointer(const Pointer& p);
  void SetCursor(const Cursor& c);

  // The attribute shown at a pixel once the overlays are applied (pointer pixels as
  // (screen AND mask) XOR cursor on attribute numbers).
  int ShownAttribute(int x, int y) const;
  // Compose the overlays and map through the palette into 0x00RRGGBB pixels.
  void ToXrgb(uint32_t* out) const;
  // The attribute a colour number draws in: above 15 is drawn as 15 (not masked, which
  // would give 0 for 16); below 0 as 0.
  static uint8_t DrawnAttribute(int colour) {
    return static_cast<uint8_t>(colour > 15 ? 15 : colour < 0 ? 0 : colour);
  }
  // 6-bit level to the 8-bit value the screen shows: (v << 2) | (v >> 4).
  static uint8_t LevelTo8(int level) { return static_cast<uint8_t>((level << 2) | (level >> 4)); }
  static uint32_t ColourToXrgb(int32_t colour);

 private:
  std::vector<uint8_t> pixels_;
  std::array<int32_t, 16> palette_{};
  Pointer pointer_;
  Cursor cursor_;
  uint64_t version_ = 0;
};

// The standard 16 colours set with the mode, as PaletteColour values.
extern const std::array<int32_t, 16> kStandardPalette;

}  // namespace platform
