// Running the digital clock headless: as delivered or with its chime on, the cells, the colon,
// the small text and the tunes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "clocks/digital_clock.h"
#include "tests/clocks/clock_test_support.h"

namespace digital_test {

using clock_test::Hms;

constexpr int kBackground = 0, kLit = 10;
// The left edges of cells 1 to 4; each spans 100 pixels and y 25 to 463.
constexpr std::array<int, 4> kCellLeft = {0, 150, 320, 470};
constexpr int kCellTop = 25, kCellBottom = 463;

struct Box {
  int x1, y1, x2, y2;  // x from the cell's left edge, y on the screen
};

// The filled boxes each digit is built of: the tests' own copy, kept apart from the program's.
inline const std::vector<Box> kDigitBoxes[10] = {
    {{1, 25, 98, 45}, {78, 45, 98, 463}, {1, 443, 78, 463}, {1, 45, 21, 443}},
    {{27, 25, 37, 45}, {38, 25, 58, 443}, {1, 443, 97, 463}},
    {{1, 25, 21, 75},
     {22, 25, 98, 45},
     {78, 46, 98, 255},
     {1, 235, 77, 255},
     {1, 256, 21, 463},
     {1, 443, 98, 463}},
    {{1, 25, 98, 45}, {78, 46, 98, 463}, {1, 443, 77, 463}, {19, 235, 78, 255}},
    {{1, 25, 21, 235}, {1, 235, 78, 255}, {78, 25, 98, 463}},
    {{1, 25, 98, 45},
     {1, 46, 21, 255},
     {1, 235, 98, 255},
     {78, 256, 98, 463},
     {1, 443, 77, 463},
     {1, 422, 21, 442}},
    {{1, 25, 21, 463}, {22, 443, 98, 463}, {78, 235, 98, 442}, {22, 235, 77, 255}},
    {{1, 25, 98, 45}, {78, 46, 98, 463}},
    {{1, 25, 98, 45}, {78, 46, 98, 463}, {1, 443, 77, 463}, {1, 46, 21, 442}, {22, 235, 77, 255}},
    {{1, 205, 77, 235}, {1, 25, 21, 234}, {1, 25, 98, 45}, {78, 46, 98, 463}},
};

// Whether the pixel (dx from the left edge, y) of cell d showing the character c is lit; cell 1
// shows a 0 as a blank.
inline bool LitInCell(int d, char c, int dx, int y) {
  if (c == ' ' || (d == 1 && c == '0')) return false;
  for (const Box& b : kDigitBoxes[c - '0'])
    if (dx >= b.x1 && dx <= b.x2 && y >= b.y1 && y <= b.y2) return true;
  return false;
}

// The clock with its chime switched on.
inline void ChimingClock(platform::Machine& machine) {
  digitalclock::RunClock(machine, "Y");
}

class DigitalClockTest : public clock_test::ClockTest {
 protected:
  DigitalClockTest() : ClockTest(Hms(10, 19, 56), KzoClockMain) {}

  std::string SmallText() const { return Cells(1, 38, 8); }
  // Both colon boxes lit: "lit"; both dark: "dark"; anything else: "mixed".
  std::string Colon() const {
    int lit = 0, dark = 0;
    for (int top : {190, 285})
      for (int y = top; y <= top + 20; ++y)
        for (int x = 275; x <= 295; ++x) {
          lit += Point(x, y) == kLit;
          dark += Point(x, y) == kBackground;
        }
    constexpr int kAll = 2 * 21 * 21;
    return lit == kAll ? "lit" : dark == kAll ? "dark" : "mixed";
  }
  // Cells 1 to 4 show these characters, every pixel from below the small text's row down; a
  // cell given as '?' is not looked at.
  void ExpectCells(std::string_view cells) const {
    for (int d = 1; d <= 4; ++d) {
      if (cells[d - 1] == '?') continue;
      int wrong = 0;
      for (int y = 16; y < platform::Frame::kHeight; ++y)
        for (int dx = 0; dx < 100; ++dx) {
          const bool lit = y >= kCellTop && y <= kCellBottom && LitInCell(d, cells[d - 1], dx, y);
          wrong += Point(kCellLeft[d - 1] + dx, y) != (lit ? kLit : kBackground);
        }
      EXPECT_EQ(wrong, 0) << "cell " << d << " showing '" << cells[d - 1] << "'";
    }
  }
  // A mark in the bottom-right corner of cell d (1 to 4), where no digit reaches: a redraw
  // of the cell clears it.
  void Mark(int d) { MarkPixel(kCellLeft[d - 1] + 99, kCellBottom); }
  bool Marked(int d) const { return PixelMarked(kCellLeft[d - 1] + 99, kCellBottom); }
  // The notes and rests given to the speaker.
  const std::vector<platform::SoundItem>& Sounds() const { return hb->sounds(); }
};

}  // namespace digital_test
