#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "shows/palette_colour.h"
#include "tests/shows/xmas_machine.h"

namespace {

using platform::RunResult;
using xmas_test::SeenStep;

class SnowStepTest : public xmas_test::XmasMachine {};

// The blue level step n shows: 63 down to 0 at step 64, back up to 63 at step 127, and so on.
int32_t SkyAtStep(int n) {
  return PaletteColour(0, 0, std::abs((n - 1) % 126 - 63));
}

TEST_F(SnowStepTest, TheSkyFadesToBlackAndBackWhileTheOrnamentsBlinkEveryStep) {
  constexpr int kSteps = 260;
  FollowSteps(kSteps);
  script().Extended(platform::scan::kF10);
  RunShow();
  ASSERT_EQ(steps.size(), size_t{kSteps});
  EXPECT_EQ(steps[0].sky, PaletteColour(0, 0, 63));
  EXPECT_EQ(steps[63].sky, PaletteColour(0, 0, 0));
  EXPECT_EQ(steps[126].sky, PaletteColour(0, 0, 63));
  for (int n = 1; n <= kSteps; ++n) {
    const SeenStep& s = steps[n - 1];
    EXPECT_EQ(s.sky, SkyAtStep(n)) << "step " << n;
    // The first step brightens them: the scene leaves them dark.
    EXPECT_EQ(s.ornaments, n % 2 == 1 ? PaletteColour(63, 0, 0) : PaletteColour(48, 0, 0))
        << "step " << n;
    if (n > 1) {
      EXPECT_NEAR(s.t_s - steps[n - 2].t_s, xmas_test::kStep_s, 0.0015) << "step " << n;
    }
  }
  // A whole fade, bright to black and back, takes about 27.7 seconds.
  EXPECT_NEAR(steps[126].t_s - steps[0].t_s, 27.7, 0.05);
}

// A stroke runs from its top end (x, y) down to (x - 3, y + 5); it shows where it is not on
// white already.
TEST_F(SnowStepTest, EachStepAddsOneWhiteStrokeAboveTheGroundThatStaysForGood) {
  constexpr int kSteps = 800;
  FollowSteps(kSteps);
  std::string banner;
  script().Call([&] { banner = machine->text().ReadBack(27, 24, 34); });
  script().Extended(platform::scan::kF10);
  RunShow();
  ASSERT_EQ(steps.size(), size_t{kSteps});
  int whole_strokes = 0, hidden = 0;
  for (size_t n = 0; n < steps.size(); ++n) {
    const std::vector<xmas_test::Pixel>& c = steps[n].changed;
    if (c.empty()) {
      ++hidden;
      continue;
    }
    ASSERT_LE(c.size(), 6u) << "step " << n + 1;
    int left = 640, right = -1, top = 480, bottom = -1;
    for (const xmas_test::Pixel& p : c) {
      EXPECT_EQ(p.attr, 15) << "step " << n + 1;
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    EXPECT_LE(right - left, 3) << "step " << n + 1;
    EXPECT_LE(bottom - top, 5) << "step " << n + 1;
    EXPECT_LE(bottom, 355) << "step " << n + 1;
    EXPECT_GE(left, 1) << "step " << n + 1;
    if (c.size() == 6) {
      // One pixel a row, going left as it goes down, three columns in all.
      ++whole_strokes;
      EXPECT_EQ(bottom - top, 5) << "step " << n + 1;
      EXPECT_EQ(right - left, 3) << "step " << n + 1;
      for (size_t i = 1; i < c.size(); ++i) {
        EXPECT_EQ(c[i].y, c[i - 1].y + 1) << "step " << n + 1;
        EXPECT_LE(c[i].x, c[i - 1].x) << "step " << n + 1;
      }
    }
  }
  // Most of the upper screen is sky and tree, where strokes show.
  EXPECT_GT(whole_strokes, kSteps / 2);
  EXPECT_GT(hidden, 0);
  // The banner stays as the scene drew it.
  EXPECT_EQ(banner, "\xDB\xDB M E R R Y  C H R I S T M A S \xDB\xDB");
}

// The generator is never seeded: every run draws the same horizon and the same snow.
TEST_F(SnowStepTest, TwoRunsDrawTheSameSceneAndTheSameSnow) {
  auto picture_after_300_steps = [this] {
    std::vector<uint8_t> picture;
    script().At(300 * xmas_test::kStep_s + 0.1).Call([&] {
      picture.assign(frame().pixels(), frame().pixels() + 640 * 480);
    });
    script().Extended(platform::scan::kF10);
    RunShow();
    return picture;
  };
  const std::vector<uint8_t> first = picture_after_300_steps();
  StartWith({});
  const std::vector<uint8_t> second = picture_after_300_steps();
  ASSERT_EQ(first.size(), size_t{640 * 480});
  EXPECT_TRUE(first == second);
  // And snow there is: white in the sky above the tree.
  int white = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 640; ++x) white += first[y * 640 + x] == 15;
  EXPECT_GT(white, 30);
}

}  // namespace
