#include <gtest/gtest.h>

#include <vector>

#include "tests/shows/art_machine.h"

namespace {

using art_test::CountAttr;
using art_test::kHeight;
using art_test::kPhaseTime_s;
using art_test::kWidth;
using platform::Frame;

class ArtPatternTest : public art_test::ArtMachine {
 protected:
  // The frames of the quilt, the fine quilt and the dots, each as its phase's pause begins.
  void SetUp() override {
    std::vector<Frame> shots = FramesAt({kPhaseTime_s[1], kPhaseTime_s[3], kPhaseTime_s[5]});
    quilt = shots[0];
    fine = shots[1];
    dots = shots[2];
  }
  // The first pixel where the frame differs from its own mirror image, or "none".
  static std::string MirrorFault(const Frame& f, int x_sum, int y_sum, int x_from, int y_to) {
    for (int y = 0; y <= y_to; ++y)
      for (int x = x_from; x < kWidth; ++x) {
        if (f.At(x, y) != f.At(x_sum - x, y))
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ") across";
        if (f.At(x, y) != f.At(x, y_sum - y))
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ") down";
      }
    return "none";
  }
  // The longest run of line pixels along a column (dx 0, dy 1) or a row from (x, y).
  static int LongestRun(const Frame& f, int x, int y, int dx, int dy) {
    int longest = 0, run = 0;
    for (; x < kWidth && y < kHeight; x += dx, y += dy) {
      run = f.At(x, y) == 7 ? run + 1 : 0;
      if (run > longest) longest = run;
    }
    return longest;
  }
  Frame quilt, fine, dots;
};

TEST_F(ArtPatternTest, BothQuiltsMirrorFourWaysPixelForPixel) {
  EXPECT_EQ(MirrorFault(quilt, 639, 479, 0, kHeight - 1), "none")
      << kzo_test::SaveFrame(quilt, "quilt");
  EXPECT_EQ(MirrorFault(fine, 639, 479, 0, kHeight - 1), "none")
      << kzo_test::SaveFrame(fine, "fine");
}

TEST_F(ArtPatternTest, TheQuiltsTilesSitOnASixteenPixelGridWithGreyLines) {
  kzo_test::SaveFrame(quilt, "quilt");
  EXPECT_EQ(quilt.palette()[7], art_test::ResetColours()[7]);
  EXPECT_EQ(quilt.palette()[7], 65536 * 48 + 256 * 48 + 48);
  // The lines of the upper left tiles lie on columns and rows 0, 16, ..., 320 and 240, those
  // of their mirror images on 319, 335, ..., 639 and 239, ..., 479; within a tile the lines
  // are its diagonal alone.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (quilt.At(x, y) != 7) continue;
      // Columns 319 and 320, rows 239 and 240 hold lines of both.
      bool placed = false;
      for (int gx : {x, 639 - x})
        for (int gy : {y, 479 - y}) {
          if (gx > 320 || gy > 240) continue;
          const int in_x = gx % 16, in_y = gy % 16;
          placed = placed || in_x == 0 || in_y == 0 || in_x == in_y || in_x + in_y == 16;
        }
      ASSERT_TRUE(placed) << "a line pixel at (" << x << ", " << y << ")";
    }
  // Hardly a pixel of the background shows: about 96 of each 100 places got a tile.
  EXPECT_LT(CountAttr(quilt, 0), kWidth * kHeight * 6 / 100);
  EXPECT_GT(CountAttr(quilt, 0), 0);
  EXPECT_GT(CountAttr(quilt, 7), 40000);
}

// The tiles' colours fill their halves: each half of a drawn tile is one colour (but the
// line that the mirror image's edge draws through the tiles next to the middle).
TEST_F(ArtPatternTest, EachHalfOfAQuiltTileIsOneColourNeverTheLines) {
  int tiles = 0, white_lower = 0;
  for (int cy = 8; cy <= 232; cy += 16)
    for (int cx = 8; cx <= 312; cx += 16) {
      if (quilt.At(cx, cy) != 7) continue;  // no tile here: its diagonal crosses the centre
      ++tiles;
      const art_test::Halves h = art_test::TileHalves(quilt, cx, cy);
      ASSERT_EQ(h.upper.size(), 1u) << "tile at (" << cx << ", " << cy << ")";
      ASSERT_EQ(h.lower.size(), 1u) << "tile at (" << cx << ", " << cy << ")";
      const int c1 = *h.upper.begin(), c2 = *h.lower.begin();
      EXPECT_NE(c1, 7);
      EXPECT_NE(c1, 15);
      EXPECT_NE(c1, 0);
      EXPECT_NE(c2, 7);
      EXPECT_NE(c2, c1);
      white_lower += c2 == 15;
    }
  EXPECT_GT(tiles, 280);
  // Only the half that faces the middle can be white.
  EXPECT_GT(white_lower, 0);
}

TEST_F(ArtPatternTest, TheFineQuiltsTilesOverlapTheirMirrorImagesAtTheMiddle) {
  kzo_test::SaveFrame(fine, "fine");
  // Only a tile at x1 = 320 puts a tile's edge (a run of 17 line pixels) on column 311, its
  // mirror image's left edge, and on column 328, its own right edge; only one at y1 = 240
  // puts one on rows 231 and 248. The 16-pixel grid has none there.
  EXPECT_GE(LongestRun(fine, 311, 0, 0, 1), 17);
  EXPECT_GE(LongestRun(fine, 328, 0, 0, 1), 17);
  EXPECT_GE(LongestRun(fine, 0, 231, 1, 0), 17);
  EXPECT_GE(LongestRun(fine, 0, 248, 1, 0), 17);
  EXPECT_LT(LongestRun(quilt, 311, 0, 0, 1), 3);
  EXPECT_LT(LongestRun(quilt, 0, 231, 1, 0), 3);
  EXPECT_LT(CountAttr(fine, 0), kWidth * kHeight / 10);
}

TEST_F(ArtPatternTest, TheDotsMirrorAboutColumn320AndRow224InsideTheirField) {
  kzo_test::SaveFrame(dots, "dots");
  EXPECT_EQ(MirrorFault(dots, 640, 448, 1, 447), "none");
  // Column 0, row 0 and rows 448-479 stay empty; the field reaches its edges.
  EXPECT_EQ(CountAttr(dots, 0, 0, 0, 0, kHeight - 1), kHeight);
  EXPECT_EQ(CountAttr(dots, 0, 0, 0, kWidth - 1, 0), kWidth);
  EXPECT_EQ(CountAttr(dots, 0, 0, 448, kWidth - 1, kHeight - 1), kWidth * 32);
  int edge = 0;
  for (int x = 1; x < kWidth; ++x) edge += dots.At(x, 1) != 0 || dots.At(x, 447) != 0;
  for (int y = 1; y < 448; ++y) edge += dots.At(1, y) != 0 || dots.At(639, y) != 0;
  EXPECT_GT(edge, 0);
  EXPECT_GT(CountAttr(dots, 0), kWidth * kHeight / 3);
}

// A dot of colour 16 is drawn in attribute 15: 15 gets three times the chance of 1 and one
// and a half times that of each of 2-14 (7 and 8 included).
TEST_F(ArtPatternTest, AttributeFifteenGetsTheDotsOfSixteenToo) {
  const double one = CountAttr(dots, 1), fifteen = CountAttr(dots, 15);
  EXPECT_NEAR(fifteen / one, 3.0, 0.45);
  for (int attr = 2; attr <= 14; ++attr) {
    EXPECT_NEAR(fifteen / CountAttr(dots, attr), 1.5, 0.25) << "attribute " << attr;
    EXPECT_NEAR(CountAttr(dots, attr) / one, 2.0, 0.3) << "attribute " << attr;
  }
}

}  // namespace
