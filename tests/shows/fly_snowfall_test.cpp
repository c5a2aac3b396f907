// The snowman's snowfall: where its 3500 strokes may fall, and that they repeat from run to run.
#include <gtest/gtest.h>

#include <string>

#include "tests/shows/fly_show_support.h"

namespace {

using kzo_test::CountAttr;
using platform::Frame;

constexpr int kRight = Frame::kWidth - 1, kBottom = Frame::kHeight - 1;

bool SamePixels(const Frame& a, const Frame& b) {
  for (int y = 0; y <= kBottom; ++y)
    for (int x = 0; x <= kRight; ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

TEST(FlySnowflakes, StrokesStayAboveRow356AndRightOfColumn0) {
  for (int cycle : {1, 2}) {
    const Frame flakes = fly_test::FlakesAlone(cycle);
    EXPECT_EQ(CountAttr(flakes, 15, 0, 356, kRight, kBottom), 0) << "cycle " << cycle;
    EXPECT_EQ(CountAttr(flakes, 15, 0, 0, 0, kBottom), 0) << "cycle " << cycle;
    // Starts in rows 0 to 350: some reach row 355, and the upper rows are snowed on.
    EXPECT_GT(CountAttr(flakes, 15, 0, 355, kRight, 355), 0) << "cycle " << cycle;
    EXPECT_GT(CountAttr(flakes, 15, 0, 0, kRight, 0), 0) << "cycle " << cycle;
    EXPECT_GT(CountAttr(flakes, 15, 1, 0, 1, kBottom), 0) << "cycle " << cycle;
    // Six pixels a stroke, some of them shared.
    const int white = CountAttr(flakes, 15);
    EXPECT_LE(white, 6 * 3500) << "cycle " << cycle;
    EXPECT_GT(white, 5 * 3500) << "cycle " << cycle;
  }
}

class FlySnowfall : public fly_test::FlyShow {
 protected:
  Frame SnowmanIn(int cycle) {
    Restart();
    return FrameOf(5, cycle);
  }
};

TEST_F(FlySnowfall, FallsOnTheSkyWhereTheFlakesAloneFallAndNeverLeavesTheScreen) {
  const Frame shown = SnowmanIn(1), flakes = fly_test::FlakesAlone();
  // Away from the snowman and his scarf the sky shows the flakes and nothing else.
  int compared = 0;
  for (int y = 0; y <= 359; ++y)
    for (int x = 0; x <= kRight; ++x) {
      if (x >= 180 && x <= 390 && y >= 80) continue;
      ASSERT_EQ(shown.At(x, y), flakes.At(x, y) == 15 ? 15 : 9) << "(" << x << ", " << y << ")";
      ++compared;
    }
  EXPECT_EQ(compared, 640 * 360 - 211 * 280);
  EXPECT_EQ(CountAttr(shown, 15, 0, 0, 0, kBottom), 0) << "column 0";
}

TEST_F(FlySnowfall, TheSameInEveryRunAndDifferentInTheNextCycle) {
  const Frame first = SnowmanIn(1), again = SnowmanIn(1), second_cycle = SnowmanIn(2);
  EXPECT_TRUE(SamePixels(first, again));
  EXPECT_FALSE(SamePixels(first, second_cycle));
  const Frame flakes2 = fly_test::FlakesAlone(2);
  for (int x = 0; x <= kRight; ++x)
    ASSERT_EQ(second_cycle.At(x, 10), flakes2.At(x, 10) == 15 ? 15 : 9) << "column " << x;
}

}  // namespace
