// Running the digital clock headless: as delivered or with its chime on, the cells, the colon,
// the small text and the tunes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "clocks/digital_clock.h"
#include "tests/clocks/clock_test_support.h"

namespace digital_test {

using clock_test::Hms;

constexpr int kBackground = 0, kLit = 10;
// The left edges of cells 1 to 4; each spans 100 pixels and y 25 to 463.
constexpr std::array<int, 4> kCellLeft = {0, 150, 320, 470};
constexpr int kCellTop = 25, kCellBottom = 463;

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
  // A mark in the bottom-right corner of cell d (1 to 4), where no digit reaches: a redraw
  // of the cell clears it.
  void Mark(int d) {
    platform::Frame& f = machine->screen().frame();
    f.pixels()[kCellBottom * platform::Frame::kWidth + kCellLeft[d - 1] + 99] = kMark;
    f.Touch();
  }
  bool Marked(int d) const { return Point(kCellLeft[d - 1] + 99, kCellBottom) == kMark; }
  // The notes and rests given to the speaker.
  const std::vector<platform::SoundItem>& Sounds() const { return hb->sounds(); }

 private:
  static constexpr int kMark = 5;
};

}  // namespace digital_test
