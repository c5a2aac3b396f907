/*
 * Draws through Screen on a machine with a headless backend and reads the result back as
 * attributes. Single pixels are read with Point, while totals and extents are taken from the frame
 * itself. The tests fix the rounding of coordinates, the clipping at the edges, the outlines of
 * ellipses and arcs, the spread of fills and the exclusive-or stamps. The last ones check what
 * drawing does besides: it runs waiting key traps and raises the frame's version.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::Frame;

// Starts each test on a cleared screen with the standard palette. The members must stay in this
// order, since m is built on hb and screen refers into m.
class ScreenTest : public testing::Test {
 protected:
  ScreenTest() : m(hb), screen(m.screen()) { screen.SetMode(); }
  // Counts over the whole stored frame, so a stray pixel anywhere changes the result.
  int Count(int attr) const {
    int n = 0;
    for (int i = 0; i < Frame::kWidth * Frame::kHeight; ++i)
      n += screen.frame().pixels()[i] == attr;
    return n;
  }
  platform::HeadlessBackend hb;
  platform::Machine m;
  platform::Screen& screen;
};

TEST_F(ScreenTest, SettingTheModeClearsRestoresThePaletteAndHomesTheCursor) {
  screen.FilledBox(0, 0, 639, 479, 9);
  // Sets all sixteen entries to the same colour, so an entry that SetMode forgot to restore would
  // show.
  for (int a = 0; a < 16; ++a) screen.SetPalette(a, 0x3F3F3F);
  m.text().Locate(12, 40);
  screen.SetMode();
  EXPECT_EQ(Count(0), Frame::kWidth * Frame::kHeight);
  EXPECT_EQ(screen.frame().palette(), platform::kStandardPalette);
  EXPECT_EQ(m.text().Row(), 1);
  EXPECT_EQ(m.text().Column(), 1);
}

TEST_F(ScreenTest, ClearingKeepsThePalette) {
  screen.SetPalette(0, 48 * 65536);
  screen.FilledBox(10, 10, 20, 20, 4);
  m.text().Locate(5, 5);
  screen.Clear();
  EXPECT_EQ(Count(0), Frame::kWidth * Frame::kHeight);
  // This is where Clear differs from SetMode: pixels and cursor are reset, the palette is not.
  EXPECT_EQ(screen.frame().palette()[0], 48 * 65536);
  EXPECT_EQ(m.text().Row(), 1);
  EXPECT_EQ(m.text().Column(), 1);
}

TEST_F(ScreenTest, APaletteEntryOutsideTheSixteenIsAnIllegalFunctionCall) {
  EXPECT_THROW(screen.SetPalette(16, 0), platform::BasicError);
  EXPECT_THROW(screen.SetPalette(-1, 0), platform::BasicError);
}

// Values are capped, not masked: keeping the low four bits would turn 16 into 0 and 200 into 8.
TEST_F(ScreenTest, ColoursAboveFifteenAreDrawnAsFifteen) {
  screen.Pixel(1, 1, 16);
  screen.Box(75, 406, 555, 438, 16);
  screen.FilledBox(5, 5, 6, 6, 200);
  EXPECT_EQ(screen.Point(1, 1), 15);
  EXPECT_EQ(screen.Point(75, 420), 15);
  EXPECT_EQ(screen.Point(6, 6), 15);
}

// A tie goes to the even neighbour: 2.5 to 2, 3.5 to 4 and 638.5 to 638. -0.5 becomes 0 and is
// therefore still on the screen, while 100.5000001 is past the tie and gives 101.
TEST_F(ScreenTest, RealCoordinatesRoundToTheNearestPixelHalvesToEven) {
  struct Case {
    double x, y;
    int px, py;
  } cases[] = {{2.5, 3.5, 2, 4},
               {2.4999, 3.6, 2, 4},
               {-0.5, 0.5, 0, 0},
               {638.5, 478.5, 638, 478},
               {100.5000001, 7, 101, 7}};
  for (Case c : cases) {
    screen.Clear();
    screen.Pixel(c.x, c.y, 7);
    // Exactly one pixel, so rounding did not spread the point or push it off the screen.
    EXPECT_EQ(Count(7), 1);
    EXPECT_EQ(screen.Point(c.px, c.py), 7) << c.x << "," << c.y;
  }
}

TEST_F(ScreenTest, BoxesIncludeBothCornersGivenInEitherOrder) {
  const int corners[4][4] = {
      {10, 20, 30, 25}, {30, 25, 10, 20}, {10, 25, 30, 20}, {30, 20, 10, 25}};
  for (auto& c : corners) {
    screen.Clear();
    screen.FilledBox(c[0], c[1], c[2], c[3], 3);
    // Columns 10 to 30 are 21 and rows 20 to 25 are 6, both ends included.
    EXPECT_EQ(Count(3), 21 * 6);
    EXPECT_EQ(screen.Point(10, 20), 3);
    EXPECT_EQ(screen.Point(30, 25), 3);
    screen.Clear();
    screen.Box(c[0], c[1], c[2], c[3], 5);
    // Two full rows of 21 and two columns of 4; the corners already belong to the rows.
    EXPECT_EQ(Count(5), 2 * 21 + 2 * 4);
    EXPECT_EQ(screen.Point(10, 25), 5);
    EXPECT_EQ(screen.Point(30, 20), 5);
    EXPECT_EQ(screen.Point(20, 22), 0);
  }
}

TEST_F(ScreenTest, ShapesReachingOffTheScreenKeepTheirOnScreenPixels) {
  screen.FilledBox(0, 360, 640, 480, 2);
  // Column 640 and row 480 do not exist, which leaves rows 360 to 479.
  EXPECT_EQ(Count(2), 640 * 120);
  screen.Clear();
  screen.Line(-10, -10, 10, 10, 1);
  // Only (0, 0) to (10, 10) is on the screen. The line is clipped, not moved to start at the edge.
  EXPECT_EQ(Count(1), 11);
  EXPECT_EQ(screen.Point(0, 0), 1);
  screen.Clear();
  // The four sides run at x -5 and 700 and y -5 and 500, so the outline has no pixel on the
  // screen.
  screen.Box(-5, -5, 700, 500, 4);  // wholly outside but for nothing
  EXPECT_EQ(Count(4), 0);
  screen.Ellipse(320, 480, 100, 6);  // the lower half is off the screen
  // One row above the ellipse's leftmost point, which itself lies on row 480.
  EXPECT_EQ(screen.Point(220, 479), 6);
  EXPECT_EQ(screen.Point(320, 380), 6);
  screen.Line(-40000, 5, 40000, 5, 9);
  // Far-off ends must neither overflow nor shorten the visible part: the row is covered from 0 to
  // 639.
  EXPECT_EQ(Count(9), 640);
}

TEST_F(ScreenTest, LinesIncludeBothEnds) {
  screen.Line(195, 407, 195, 437, 14);
  // Rows 407 to 437 are 437 - 407 + 1 = 31 pixels.
  EXPECT_EQ(Count(14), 31);
  screen.Line(300.5, 100, 310, 103.5, 13);  // 300 (halves to even) to 310, y 100 to 104
  EXPECT_EQ(screen.Point(300, 100), 13);
  EXPECT_EQ(screen.Point(310, 104), 13);
  // The line is wider than high, so it has one pixel in each of the columns 300 to 310.
  EXPECT_EQ(Count(13), 11);
}

// The extreme pixels of an attribute inside a window around the centre of the screen.
struct Extent {
  // The start values are an empty extent: the first match replaces all four, and without a match
  // left stays greater than right.
  int left = 9999, right = -1, top = 9999, bottom = -1;
};
// Looks at columns 320 - half_w to 320 + half_w - 1, and rows likewise around 240, clamped to the
// screen. The upper bounds are exclusive, so a caller must allow one pixel more than the radius.
Extent ExtentOf(const Frame& f, int attr, int half_w = 320, int half_h = 240) {
  Extent e;
  for (int y = std::max(0, 240 - half_h); y < std::min(480, 240 + half_h); ++y)
    for (int x = std::max(0, 320 - half_w); x < std::min(640, 320 + half_w); ++x)
      if (f.At(x, y) == attr) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
      }
  return e;
}

TEST_F(ScreenTest, EllipseRadiiFollowTheAspect) {
  struct Case {
    double r, aspect;
    int rx, ry;
  } cases[] = {{100, 1, 100, 100}, {100, 0.5, 100, 50},   {100, 0.25, 100, 25}, {60, 2, 30, 60},
               {5, 2.1, 2, 5},     {200, 0.92, 200, 184}, {90, 3, 30, 90},      {3, 1, 3, 3}};
  for (Case c : cases) {
    screen.Clear();
    screen.Ellipse(320, 240, c.r, 12, c.aspect);
    Extent e = ExtentOf(screen.frame(), 12);
    EXPECT_EQ(e.left, 320 - c.rx) << c.r << " " << c.aspect;
    EXPECT_EQ(e.right, 320 + c.rx) << c.r << " " << c.aspect;
    EXPECT_EQ(e.top, 240 - c.ry) << c.r << " " << c.aspect;
    EXPECT_EQ(e.bottom, 240 + c.ry) << c.r << " " << c.aspect;
    for (auto [x, y] :
         {std::pair{320 - c.rx, 240}, {320 + c.rx, 240}, {320, 240 - c.ry}, {320, 240 + c.ry}})
      EXPECT_EQ(screen.Point(x, y), 12) << c.r << " " << c.aspect;
  }
}

// A fill from the centre reaches every pixel inside the outline and none outside it.
TEST_F(ScreenTest, FillsInsideEllipsesReachTheWholeInsideAndNeverLeak) {
  for (double r : {3.0, 5.0, 12.0, 47.0, 188.6})
    for (double aspect : {0.2, 0.35, 0.7, 1.0, 1.1, 2.1, 4.05, 6.75}) {
      screen.Clear();
      // The fractional centre rounds to (320, 240), the seed of the fill below.
      screen.Ellipse(320.4, 239.6, r, 1, aspect);
      screen.Fill(320, 240, 4, 1);
      // Two more than the whole part of the radius keeps the outline inside the exclusive window:
      // 188.6 gives 190, which covers columns 130 to 509.
      const int w = static_cast<int>(r) + 2;
      const Extent outline = ExtentOf(screen.frame(), 1, w, w);
      for (int y = outline.top; y <= outline.bottom; ++y) {
        // First and last outline pixel of the row. Fill colour before the first has leaked out on
        // the left, and background between the two is a spot the fill missed.
        int first = -1, last = -1;
        for (int x = outline.left - 1; x <= outline.right + 1; ++x) {
          const int a = screen.Point(x, y);
          if (a == 1) {
            if (first < 0) first = x;
            last = x;
          } else if (a == 4 && first < 0) {
            ADD_FAILURE() << "leak at " << x << "," << y << ": " << r << " " << aspect;
          }
        }
        for (int x = first; x <= last; ++x) EXPECT_NE(screen.Point(x, y), 0) << r << " " << aspect;
        // The pixel just right of the outline must still be background, which catches a leak on
        // that side.
        EXPECT_EQ(screen.Point(last + 1, y), 0);
      }
    }
}

// Angles are radians, counted from the right point upwards. The pairs include ends just beside an
// axis: 4.71 is a little short of 3 * pi / 2, but 50 * cos(4.71) is about -0.1, so the bottom
// pixel is still reached.
TEST_F(ScreenTest, ArcsRunCounterClockwiseAndReachTheirEndAngles) {
  constexpr double kPi = std::numbers::pi;
  struct Case {
    double start, end;
    bool right, top, left, bottom;  // which axis points the arc reaches
  } cases[] = {{0, kPi / 2, true, true, false, false},
               {0, 3.1418, true, true, true, false},
               {0, 3.1416, true, true, true, false},
               {kPi / 2, 3 * kPi / 2, false, true, true, true},
               {3.15, 6.2, false, false, true, true} /* 3.15 is nearest the left point */,
               {4.4, 4.71, false, false, false, true},
               {0.14, 3, false, true, false, false}};
  for (Case c : cases) {
    screen.Clear();
    screen.Arc(320, 240, 50, 7, c.start, c.end);
    // Compared for equality with the flag, so an axis point drawn when it should not be fails as
    // well.
    EXPECT_EQ(screen.Point(370, 240) == 7, c.right) << c.start << " " << c.end;
    EXPECT_EQ(screen.Point(320, 190) == 7, c.top) << c.start << " " << c.end;
    EXPECT_EQ(screen.Point(270, 240) == 7, c.left) << c.start << " " << c.end;
    EXPECT_EQ(screen.Point(320, 290) == 7, c.bottom) << c.start << " " << c.end;
    // Both ends: the pixel nearest each end angle's point on the circle is drawn.
    for (double a : {c.start, c.end}) {
      int x = static_cast<int>(std::lround(320 + 50 * std::cos(a)));
      // The sine is subtracted because rows count downwards.
      int y = static_cast<int>(std::lround(240 - 50 * std::sin(a)));
      bool near = false;
      // One pixel of tolerance, as the drawn outline may pass beside the rounded point.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) near |= screen.Point(x + dx, y + dy) == 7;
      EXPECT_TRUE(near) << a;
    }
  }
}

TEST_F(ScreenTest, ArcsFollowTheAspect) {
  screen.Arc(320, 240, 100, 7, 0, std::numbers::pi, 0.5);
  EXPECT_EQ(screen.Point(420, 240), 7);
  EXPECT_EQ(screen.Point(320, 190), 7);
  EXPECT_EQ(screen.Point(220, 240), 7);
  // From 0 to pi is the upper half, so nothing may appear below the centre row.
  EXPECT_EQ(ExtentOf(screen.frame(), 7).bottom, 240);
}

// Whether the arc has a pixel within one of the point (x, y).
bool DrawnNear(const platform::Screen& screen, double x, double y, int attr) {
  const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (screen.Point(px + dx, py + dy) == attr) return true;
  return false;
}

// An angle t names the point (rx cos t, ry sin t) and not the direction seen from the centre. With
// r 100, aspect 0.5 and t = pi / 4 that is pixel (391, 205); a ray at 45 degrees would meet the
// ellipse near (365, 195).
TEST_F(ScreenTest, AnArcsAnglesAreTheEllipsesOwnParameter) {
  constexpr double kPi = std::numbers::pi;
  struct Case {
    double r, aspect, start, end;
  } cases[] = {{100, 0.5, kPi / 4, 3 * kPi / 4},
               {150, 0.2, 0.5, 2.5},
               {15, 0.2, 3.15, 6.2},
               {55, 0.7, 0, 3.1418},
               {60, 2, 5.5, 0.8},
               {350, 0.35, 4.4, 4.71},
               {80, 1, 1, 2}};
  for (Case c : cases) {
    screen.Clear();
    screen.Arc(320, 240, c.r, 7, c.start, c.end, c.aspect);
    const double rx = c.aspect <= 1 ? c.r : c.r / c.aspect,
                 ry = c.aspect <= 1 ? c.r * c.aspect : c.r;
    // Each end lies at (cx + rx cos t, cy - ry sin t), and so does the middle of the sweep.
    double sweep = c.end - c.start;
    // An arc from 5.5 to 0.8 passes through angle 0: -4.7 + 2 * pi gives a sweep of about 1.58.
    // The middle of the sweep is checked because an arc drawn the wrong way round would still
    // touch both ends.
    if (sweep < 0) sweep += 2 * kPi;
    for (double t : {c.start, c.end, c.start + sweep / 2})
      EXPECT_TRUE(DrawnNear(screen, 320 + rx * std::cos(t), 240 - ry * std::sin(t), 7))
          << c.r << " " << c.aspect << " at " << t;
    // Nothing beyond the ends: a sweep below a half turn that crosses no axis stays between
    // the ends' columns.
    if (std::floor(c.start / (kPi / 2)) == std::floor(c.end / (kPi / 2)) && c.end > c.start) {
      const double x1 = 320 + rx * std::cos(c.start), x2 = 320 + rx * std::cos(c.end);
      Extent e = ExtentOf(screen.frame(), 7);
      EXPECT_GE(e.left, std::lround(std::min(x1, x2)) - 1) << c.r << " " << c.aspect;
      EXPECT_LE(e.right, std::lround(std::max(x1, x2)) + 1) << c.r << " " << c.aspect;
    }
  }
}

// A band between two arcs of large flat ellipses, closed by a box at one end and a short
// line at the other, fills red and nothing else.
TEST_F(ScreenTest, TheScarfsBandBetweenTwoFlatArcsFillsAlone) {
  screen.FilledBox(296, 165, 340, 173, 4);
  // Taken after the box is drawn, so the differences below count the arcs, the closing line and
  // the fill.
  const int before = Count(4);
  // Radii are 350 and 350 * 0.35 = 122.5, so the ellipse's lowest point is at 50 + 122.5 = 172.5.
  // The inner arc's is at 165.5, and both fall within the box's rows 165 to 173.
  screen.Arc(300, 50, 350, 4, 4.4, 4.71, 0.35);
  EXPECT_TRUE(DrawnNear(screen, 192.4, 166.6, 4));
  screen.Arc(300, 50, 330, 4, 4.4, 4.71, 0.35);
  EXPECT_TRUE(DrawnNear(screen, 198.6, 159.9, 4));
  // Both arcs run on to the box at x 300, the lowest point of their ellipses.
  EXPECT_EQ(ExtentOf(screen.frame(), 4).left, 192);
  EXPECT_EQ(screen.Point(295, 172), 4);
  EXPECT_EQ(screen.Point(295, 165), 4);
  // Closes the open left end between the two arcs; without it the fill would run out over the
  // screen.
  screen.Line(192, 168, 202, 159, 4);
  // Fill and border share attribute 4, so outline and filling look alike and the fill is judged by
  // points and by area.
  screen.Fill(195, 166, 4, 4);
  EXPECT_EQ(screen.Point(250, 168), 4);  // inside the band
  EXPECT_EQ(screen.Point(250, 175), 0);  // below it
  EXPECT_EQ(screen.Point(250, 160), 0);  // above it
  EXPECT_EQ(screen.Point(100, 100), 0);
  // The band is about 105 pixels long and 7 high.
  EXPECT_LT(Count(4) - before, 1200);
  // The outlines alone add little more than 200 pixels, so a total above 500 shows that the band
  // was filled.
  EXPECT_GT(Count(4) - before, 500);
}

// The fill spreads to the four direct neighbours and not diagonally; otherwise it would slip
// between two stair pixels.
TEST_F(ScreenTest, FillsStopAtOutlinesThatTouchOnlyAtCorners) {
  // A diagonal staircase from (0, 20) to (20, 0): its pixels touch only at corners.
  for (int i = 0; i <= 20; ++i) screen.Pixel(i, 20 - i, 1);
  screen.Fill(2, 2, 4, 1);
  EXPECT_EQ(screen.Point(0, 0), 4);
  EXPECT_EQ(screen.Point(19, 0), 4);
  EXPECT_EQ(screen.Point(21, 0), 0);
  EXPECT_EQ(screen.Point(20, 20), 0);
  // Row y has 20 - y pixels left of the staircase, so the sum is 20 + 19 + ... + 1 = 210.
  EXPECT_EQ(Count(4), 20 * 21 / 2);
}

TEST_F(ScreenTest, ASeedOnTheBorderFillsNothing) {
  screen.Box(10, 10, 50, 50, 1);
  screen.Fill(10, 30, 4, 1);
  EXPECT_EQ(Count(4), 0);
  // A seed off the screen is ignored and raises no error.
  screen.Fill(-1, 30, 4, 1);  // off the screen
  EXPECT_EQ(Count(4), 0);
}

TEST_F(ScreenTest, FillsPaintOverOtherColoursAndPassThroughTheFillColour) {
  screen.Box(10, 10, 50, 50, 1);
  screen.Line(30, 11, 30, 49, 4);  // already in the fill colour: the fill goes past it
  screen.FilledBox(15, 15, 20, 20, 9);
  screen.Fill(12, 12, 4, 1);
  // The inside runs from 11 to 49 both ways. The total includes the line and the block of colour
  // 9: only the border colour stops a fill.
  EXPECT_EQ(Count(4), 39 * 39);
  EXPECT_EQ(screen.Point(40, 40), 4);
  EXPECT_EQ(screen.Point(9, 9), 0);
  screen.Fill(0, 0, 0, 0);  // fill colour 0 bounded by 0: the seed is on the border
  EXPECT_EQ(screen.Point(0, 0), 0);
  screen.Fill(0, 0, 2, 1);  // the whole screen outside the box
  // The box with its outline covers 41 by 41 pixels and keeps its own colours.
  EXPECT_EQ(Count(2), 640 * 480 - 41 * 41);
}

TEST_F(ScreenTest, AnExclusiveOrStampCombinesEveryPixelWhateverItsWidth) {
  for (int width : {1, 7, 8, 9, 16, 17, 639, 640}) {
    screen.Clear();
    for (int x = 0; x < 640; ++x) screen.Pixel(x, 10, x % 16);
    platform::Capture stamp;
    stamp.width = width;
    stamp.height = 1;
    // Values go above 15 on purpose, because only the low four bits take part. With width 7, i = 1
    // gives 37 & 15 = 5 at column 634, whose attribute 10 becomes 15.
    for (int i = 0; i < width; ++i) stamp.pixels.push_back(static_cast<uint8_t>(i * 37));
    // Places the stamp against the right edge, so its last pixel is at column 639.
    const int left = 640 - width;
    screen.PutXor(left, 10, stamp);
    for (int i = 0; i < width; ++i)
      ASSERT_EQ(screen.Point(left + i, 10), ((left + i) % 16) ^ (stamp.pixels[i] & 15))
          << width << " at " << i;
    // The neighbour on the left must be unchanged. At full width there is none, and Point answers
    // -1 off the screen.
    EXPECT_EQ(screen.Point(left - 1, 10), left == 0 ? -1 : (left - 1) % 16);
  }
}

TEST_F(ScreenTest, AnExclusiveOrStampTwiceRestoresTheScreen) {
  screen.FilledBox(0, 0, 23, 16, 4);
  screen.FilledBox(5, 5, 10, 10, 15);
  // The corners are given in reverse and still yield the same image; both are included, hence 24
  // by 17.
  platform::Capture image = screen.GetImage(23, 16, 0, 0);
  ASSERT_EQ(image.width, 24);
  ASSERT_EQ(image.height, 17);
  screen.FilledBox(100, 100, 140, 140, 4);
  screen.Pixel(120, 115, 7);
  // A copy, since the frame's own pixels are about to change.
  std::vector<uint8_t> before(screen.frame().pixels(), screen.frame().pixels() + 640 * 480);
  screen.PutXor(100, 100, image);
  EXPECT_EQ(screen.Point(100, 100), 0);   // 4 xor 4
  EXPECT_EQ(screen.Point(106, 106), 11);  // 4 xor 15
  EXPECT_EQ(screen.Point(120, 115), 3);   // 7 xor 4
  // Combining with the same value twice cancels out: 7 xor 4 is 3, and 3 xor 4 is 7 again.
  screen.PutXor(100, 100, image);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), screen.frame().pixels()));
  // Stamps and captures are not clipped as shapes are: 630 + 24 passes column 639, and the call
  // fails.
  EXPECT_THROW(screen.PutXor(630, 0, image), platform::BasicError);
  EXPECT_THROW(screen.GetImage(630, 0, 640, 10), platform::BasicError);
}

TEST_F(ScreenTest, EveryDrawingCallIsAStepThatRunsAWaitingTrap) {
  // Taken before the trap is armed, so this call does not count as a run.
  platform::Capture image = screen.GetImage(0, 0, 1, 1);
  const std::vector<std::function<void()>> calls = {[&] { screen.SetMode(); },
                                                    [&] { screen.Clear(); },
                                                    [&] { screen.SetPalette(3, 0); },
                                                    [&] { screen.Pixel(1, 1, 1); },
                                                    [&] { screen.Line(1, 1, 5, 5, 1); },
                                                    [&] { screen.Box(1, 1, 5, 5, 1); },
                                                    [&] { screen.FilledBox(1, 1, 5, 5, 1); },
                                                    [&] { screen.Ellipse(50, 50, 10, 1); },
                                                    [&] { screen.Arc(50, 50, 10, 1, 0, 1); },
                                                    [&] { screen.Fill(50, 50, 2, 1); },
                                                    [&] { screen.GetImage(0, 0, 1, 1); },
                                                    [&] { screen.PutXor(0, 0, image); }};
  int runs = 0;
  m.keyboard().ArmTrap(platform::TrapKey::kF10, [&] { ++runs; });
  for (size_t i = 0; i < calls.size(); ++i) {
    // Leaves one F10 waiting, and the drawing call that follows has to run its handler.
    m.keyboard().TakeKey({0, platform::scan::kF10});
    calls[i]();
    // The total grows by one for each call, so a trap that was missed or ran twice shows at the
    // call where it happened.
    EXPECT_EQ(runs, static_cast<int>(i + 1)) << "call " << i;
  }
}

TEST_F(ScreenTest, DrawingChangesTheFrameVersion) {
  uint64_t v = screen.frame().version();
  screen.Pixel(3, 3, 3);
  // Only the growth is checked; by how much one call raises the version is left open.
  EXPECT_GT(screen.frame().version(), v);
}

}  // namespace
