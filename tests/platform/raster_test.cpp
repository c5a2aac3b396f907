/*
 * Checks the pixel paths behind ellipses and lines without a screen. EllipsePath returns offsets
 * from the centre, which are tested for closure, symmetry and extent. RasterLine hands its pixels
 * to a callback, and both directions of a line are collected in sets and compared.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

using platform::EllipsePath;
using platform::PixelOffset;

struct Radii {
  double rx, ry;
};

class EllipsePathTest : public testing::TestWithParam<Radii> {};

TEST_P(EllipsePathTest, IsAClosedEightConnectedPathThroughTheAxisPoints) {
  const Radii r = GetParam();
  const std::vector<PixelOffset> path = EllipsePath(r.rx, r.ry);
  // The calls to front() and the modulo below need at least one pixel.
  ASSERT_FALSE(path.empty());
  // Radii round to the nearest integer, halves up: 2.38 becomes 2 and 17.5 becomes 18.
  const int x = static_cast<int>(std::floor(r.rx + 0.5)),
            y = static_cast<int>(std::floor(r.ry + 0.5));
  EXPECT_EQ(path.front(), (PixelOffset{x, 0}));
  std::set<std::pair<int, int>> pixels;
  for (size_t i = 0; i < path.size(); ++i) {
    // The modulo pairs the last pixel with the first, so a gap at the seam counts as a broken
    // step.
    const PixelOffset a = path[i], b = path[(i + 1) % path.size()];
    EXPECT_LE(std::abs(a.x - b.x), 1) << "step " << i;
    EXPECT_LE(std::abs(a.y - b.y), 1) << "step " << i;
    pixels.insert({a.x, a.y});
  }
  // With a radius of 0 two of these points are the same pixel, which the set allows.
  for (auto p : {std::pair{x, 0}, {-x, 0}, {0, y}, {0, -y}}) EXPECT_TRUE(pixels.count(p));
  for (auto [px, py] : pixels) {
    EXPECT_TRUE(pixels.count({-px, py})) << px << "," << py;
    EXPECT_TRUE(pixels.count({px, -py})) << px << "," << py;
    EXPECT_LE(std::abs(px), x);
    EXPECT_LE(std::abs(py), y);
  }
  // A circle must also mirror across its diagonal; an ellipse with unequal radii cannot.
  if (r.rx == r.ry) {
    for (auto [px, py] : pixels) EXPECT_TRUE(pixels.count({py, px})) << px << "," << py;
  }
}

INSTANTIATE_TEST_SUITE_P(Radii, EllipsePathTest,
                         testing::Values(Radii{1, 1}, Radii{2.38, 5}, Radii{3, 3}, Radii{5, 1.5},
                                         Radii{10, 10}, Radii{50, 17.5}, Radii{40, 140},
                                         Radii{205, 188.6}, Radii{350, 70}, Radii{100, 0},
                                         Radii{0, 7}));

TEST(RasterLineTest, CoversBothEndsTheSameWayInEitherDirection) {
  struct Case {
    int x1, y1, x2, y2;
    size_t pixels;
  };
  // A line has one pixel for each step of its longer axis plus one: from (3, 9) to (-2, 1) that is
  // max(5, 8) + 1 = 9. A single point gives 1.
  for (Case c : {Case{0, 0, 10, 0, 11}, Case{0, 0, 0, -7, 8}, Case{0, 0, 5, 5, 6},
                 Case{0, 0, 10, 3, 11}, Case{3, 9, -2, 1, 9}, Case{4, 4, 4, 4, 1}}) {
    std::set<std::pair<int, int>> forward, backward;
    platform::RasterLine(c.x1, c.y1, c.x2, c.y2, [&](int x, int y) { forward.insert({x, y}); });
    platform::RasterLine(c.x2, c.y2, c.x1, c.y1, [&](int x, int y) { backward.insert({x, y}); });
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.size(), c.pixels);
    EXPECT_TRUE(forward.count({c.x1, c.y1}));
    EXPECT_TRUE(forward.count({c.x2, c.y2}));
  }
}

}  // namespace
