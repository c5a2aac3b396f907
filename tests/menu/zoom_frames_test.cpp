/*
 * Checks the frames of a box that opens from its centre and the limits the finished box must keep;
 * frames are turned into inclusive border rows and columns, so that whole sequences compare with
 * ==.
 */
#include "menu/zoom_frames.h"

#include <gtest/gtest.h>

namespace {

struct Span {
  int first_row, last_row, first_col, last_col;
  bool operator==(const Span&) const = default;
};
Span SpanOf(const ZoomFrame& f) {
  // h and w count the inside only: top 17 with h 1 ends at row 19.
  return {f.top, f.top + f.h + 1, f.left, f.left + f.w + 1};
}

TEST(ZoomFramesTest, EachBoxGrowsFromItsCentreFrameByFrame) {
  struct Case {
    const char* what;
    int row, col, half_height, half_width;
    std::vector<Span> frames;
  };
  const Case cases[] = {
      {"INSTALL: twelve columns a frame", 18, 39, 2, 24, {{17, 19, 27, 52}, {16, 20, 15, 64}}},
      // The first left column, 21.5, rounds to 22.
      {"INSERT and DELETE", 18, 39, 2, 35, {{17, 19, 22, 58}, {16, 20, 5, 75}}},
      // rs = 2, hr = 1: the first top, 12.5, rounds to 12.
      {"a tall box grows by rows", 15, 40, 5, 2, {{12, 17, 39, 42}, {10, 19, 38, 43}}},
  };
  for (const Case& c : cases) {
    std::vector<Span> frames;
    for (const ZoomFrame& f : ZoomFrames(c.row, c.col, c.half_height, c.half_width))
      frames.push_back(SpanOf(f));
    EXPECT_EQ(frames, c.frames) << c.what;
  }
}

TEST(ZoomFramesTest, TheBoxMustKeepInsideItsFourLimits) {
  EXPECT_TRUE(ZoomBoxFits(18, 39, 2, 35));
  // Touches all four limits at once (columns 2 and 78, rows 4 and 30), so each limit itself is
  // allowed.
  EXPECT_TRUE(ZoomBoxFits(17, 40, 13, 38));
  EXPECT_FALSE(ZoomBoxFits(18, 39, 2, 38));  // col - half width < 2
  EXPECT_FALSE(ZoomBoxFits(18, 42, 2, 37));  // col + half width > 78
  EXPECT_FALSE(ZoomBoxFits(5, 39, 2, 24));   // row - half height < 4
  EXPECT_FALSE(ZoomBoxFits(29, 39, 2, 24));  // row + half height > 30
}

}  // namespace
