#include "menu/zoom_frames.h"

#include <gtest/gtest.h>

namespace {

struct Span {
  int first_row, last_row, first_col, last_col;
  bool operator==(const Span&) const = default;
};
Span SpanOf(const ZoomFrame& f) {
  return {f.top, f.top + f.h + 1, f.left, f.left + f.w + 1};
}

TEST(ZoomFramesTest, TheInstallBoxGrowsInTwoFramesTwelveColumnsAtATime) {
  std::vector<ZoomFrame> frames = ZoomFrames(18, 39, 2, 24);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(SpanOf(frames[0]), (Span{17, 19, 27, 52}));
  EXPECT_EQ(SpanOf(frames[1]), (Span{16, 20, 15, 64}));
}

TEST(ZoomFramesTest, TheWideBoxRoundsItsFirstLeftColumnFromTwentyOneAndAHalfToTwentyTwo) {
  std::vector<ZoomFrame> frames = ZoomFrames(18, 39, 2, 35);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(SpanOf(frames[0]), (Span{17, 19, 22, 58}));
  EXPECT_EQ(SpanOf(frames[1]), (Span{16, 20, 5, 75}));
}

TEST(ZoomFramesTest, ATallBoxGrowsByRowsAndKeepsItsRemainderInTheFirstFrame) {
  std::vector<ZoomFrame> frames = ZoomFrames(15, 40, 5, 2);
  ASSERT_EQ(frames.size(), 2u);
  // rs = 2, hr = 1: top = 15 - 0.5 - 2 = 12.5, rounded to 12.
  EXPECT_EQ(SpanOf(frames[0]), (Span{12, 17, 39, 42}));
  EXPECT_EQ(SpanOf(frames[1]), (Span{10, 19, 38, 43}));
}

TEST(ZoomFramesTest, TheBoxMustKeepInsideItsFourLimits) {
  EXPECT_TRUE(ZoomBoxFits(18, 39, 2, 35));
  EXPECT_TRUE(ZoomBoxFits(17, 40, 13, 38));
  EXPECT_FALSE(ZoomBoxFits(18, 39, 2, 38));  // col - half width < 2
  EXPECT_FALSE(ZoomBoxFits(18, 42, 2, 37));  // col + half width > 78
  EXPECT_FALSE(ZoomBoxFits(5, 39, 2, 24));   // row - half height < 4
  EXPECT_FALSE(ZoomBoxFits(29, 39, 2, 24));  // row + half height > 30
}

}  // namespace
