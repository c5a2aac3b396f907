// The block digits: every pixel of every cell for each digit the cell can show.
#include <string>

#include "tests/clocks/digital_test_support.h"

namespace {

using namespace digital_test;

struct ShownCase {
  double start_s;     // time of day at the start
  const char* cells;  // the characters of the four cells
};

class DigitCellTest : public DigitalClockTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(DigitCellTest, EveryPixelOfEveryCell) {
  const ShownCase& c = GetParam();
  StartAt(c.start_s);
  script().At(0.2).Call([this, &c] {
    ExpectCells(c.cells);
    int lit = 0;
    for (int d = 1; d <= 4; ++d)
      for (int y = kCellTop; y <= kCellBottom; ++y)
        for (int dx = 0; dx < 100; ++dx) lit += LitInCell(d, c.cells[d - 1], dx, y);
    // Nothing lit outside the cells but the colon.
    int lit_below_text = 0;
    for (int y = 16; y < platform::Frame::kHeight; ++y)
      for (int x = 0; x < platform::Frame::kWidth; ++x) lit_below_text += Point(x, y) == kLit;
    EXPECT_EQ(lit_below_text, lit + 2 * 21 * 21);
  });
  LeaveAt(0.3);
}

// Each digit in every cell that can show it: cell 1 only 1, 0 and a blank, cell 3 only 0 to 5.
INSTANTIATE_TEST_SUITE_P(
    Digits, DigitCellTest,
    ::testing::Values(ShownCase{Hms(0, 0, 7), "1200"}, ShownCase{Hms(1, 11, 7), "0111"},
                      ShownCase{Hms(14, 22, 7), " 222"}, ShownCase{Hms(3, 33, 7), "0333"},
                      ShownCase{Hms(16, 44, 7), " 444"}, ShownCase{Hms(5, 55, 7), "0555"},
                      ShownCase{Hms(18, 56, 7), " 656"}, ShownCase{Hms(7, 47, 7), "0747"},
                      ShownCase{Hms(20, 38, 7), " 838"}, ShownCase{Hms(9, 29, 7), "0929"},
                      ShownCase{Hms(22, 10, 7), "1010"}),
    [](const ::testing::TestParamInfo<ShownCase>& info) {
      std::string name = info.param.cells;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return "Cells" + name;
    });

TEST_F(DigitalClockTest, SixHasNoTopBarAndNineItsBarHigher) {
  StartAt(Hms(18, 59, 7));  // " 6:59:07"
  script().At(0.2).Call([this] {
    const int six = kCellLeft[1], nine = kCellLeft[3];
    EXPECT_EQ(Point(six + 50, 35), kBackground);   // no top bar
    EXPECT_EQ(Point(six + 10, 35), kLit);          // the left stroke runs to the top
    EXPECT_EQ(Point(six + 50, 245), kLit);         // the middle bar
    EXPECT_EQ(Point(six + 88, 230), kBackground);  // no right stroke above it
    for (int y : {205, 220, 235}) EXPECT_EQ(Point(nine + 50, y), kLit) << y;
    for (int y : {204, 236, 245}) EXPECT_EQ(Point(nine + 50, y), kBackground) << y;
    EXPECT_EQ(Point(nine + 10, 300), kBackground);  // no left stroke below the bar
  });
  LeaveAt(0.3);
}

TEST_F(DigitalClockTest, StubsAndFlag) {
  StartAt(Hms(14, 51, 7));  // " 2:51:07"
  script().At(0.2).Call([this] {
    const int two = kCellLeft[1], five = kCellLeft[2], one = kCellLeft[3];
    EXPECT_EQ(Point(two + 10, 75), kLit);  // the stub down the left at the top
    EXPECT_EQ(Point(two + 10, 76), kBackground);
    EXPECT_EQ(Point(five + 10, 422), kLit);  // the stub up the left at the bottom
    EXPECT_EQ(Point(five + 10, 421), kBackground);
    EXPECT_EQ(Point(one + 27, 25), kLit);  // the flag left of the stem
    EXPECT_EQ(Point(one + 26, 25), kBackground);
    EXPECT_EQ(Point(one + 30, 46), kBackground);
    EXPECT_EQ(Point(one + 97, 463), kLit);  // the base
    EXPECT_EQ(Point(one + 98, 463), kBackground);
  });
  LeaveAt(0.3);
}

}  // namespace
