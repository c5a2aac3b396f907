#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shows/palette_colour.h"
#include "tests/shows/xmas_machine.h"

namespace {

using platform::RunResult;

class WinterSceneTest : public xmas_test::XmasMachine {
 protected:
  // Runs the show until the first scene is drawn and waits for its first step, looks with
  // `look`, then leaves with F10.
  void LookAtTheFirstScene(std::function<void()> look) {
    script().When([this] { return ScenesDrawn(); }).Call(look);
    script().Extended(platform::scan::kF10);
    RunResult r = RunShow();
    EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  }
};

TEST_F(WinterSceneTest, SetsWhiteBlackBrownBlueAndRedAndKeepsTheOtherStandardColours) {
  LookAtTheFirstScene([this] {
    std::array<int32_t, 16> expected = platform::kStandardPalette;
    expected[0] = PaletteColour(63, 63, 63);
    expected[1] = PaletteColour(0, 0, 0);
    expected[6] = PaletteColour(23, 7, 1);
    expected[9] = PaletteColour(0, 0, 63);
    expected[12] = PaletteColour(48, 0, 0);
    EXPECT_EQ(frame().palette(), expected);
    EXPECT_EQ(expected[2], PaletteColour(0, 42, 0));  // the tree's green
    EXPECT_EQ(expected[4], PaletteColour(42, 0, 0));  // the banner's red
  });
}

TEST_F(WinterSceneTest, TheBannerIsRedOnWhiteCellsInRowsTwentySixToTwentyEight) {
  LookAtTheFirstScene([this] {
    const std::string bar(34, '\xDB');
    const platform::Text& text = machine->text();
    EXPECT_EQ(text.ReadBack(26, 24, 34), bar);
    EXPECT_EQ(text.ReadBack(27, 24, 34), "\xDB\xDB M E R R Y  C H R I S T M A S \xDB\xDB");
    EXPECT_EQ(text.ReadBack(28, 24, 34), bar);
    // The box: glyph pixels red, the rest of each cell white; around it the ground.
    int red = 0, white = 0, other = 0;
    for (int y = 400; y <= 447; ++y)
      for (int x = 184; x <= 455; ++x) (At(x, y) == 4 ? red : At(x, y) == 0 ? white : other)++;
    EXPECT_EQ(other, 0);
    EXPECT_GT(white, 0);
    EXPECT_EQ(red + white, 48 * 272);
    int bars_red = 0;  // rows 26 and 28 are full blocks from end to end
    for (int y = 0; y < 16; ++y)
      for (int x = 184; x <= 455; ++x) bars_red += (At(x, 400 + y) == 4) + (At(x, 432 + y) == 4);
    EXPECT_EQ(bars_red, 2 * 16 * 272);
    int ground_around = 0;
    for (int x = 183; x <= 456; ++x) ground_around += (At(x, 399) == 15) + (At(x, 448) == 15);
    for (int y = 400; y <= 447; ++y) ground_around += (At(183, y) == 15) + (At(456, y) == 15);
    EXPECT_EQ(ground_around, 2 * 274 + 2 * 48);
  });
}

// In every column the sky runs down past the box it starts from to the horizon line, and
// below the line lies the ground; the tree and the trunk stand in front of it.
TEST_F(WinterSceneTest, TheSkyReachesTheHorizonInEveryColumn) {
  LookAtTheFirstScene([this] {
    std::vector<int> short_sky, ground_in_sky, sky_in_ground;
    for (int x = 0; x < 640; ++x) {
      const bool trunk = x >= 296 && x <= 344;
      int horizon = -1;  // the lowest sky pixel above the banner
      for (int y = 0; y < 400; ++y)
        if (At(x, y) == 9) horizon = y;
      if (!trunk && horizon < 321) short_sky.push_back(x);
      for (int y = 0; y <= horizon; ++y)
        if (At(x, y) == 15) {
          ground_in_sky.push_back(x);
          break;
        }
      if (trunk) continue;
      for (int y = horizon + 1; y < 400; ++y)
        if (At(x, y) != 15) {
          sky_in_ground.push_back(x);
          break;
        }
    }
    EXPECT_TRUE(short_sky.empty()) << short_sky.size() << " columns, first " << short_sky[0];
    EXPECT_TRUE(ground_in_sky.empty()) << ground_in_sky.size() << " columns";
    EXPECT_TRUE(sky_in_ground.empty()) << sky_in_ground.size() << " columns";
    // The horizon wanders about row 345, three pixels thick.
    EXPECT_EQ(At(0, 344), 9);
    EXPECT_EQ(At(0, 348), 15);
  });
}

TEST_F(WinterSceneTest, TheTreeStandsOnItsBrownTrunkInFrontOfTheSky) {
  LookAtTheFirstScene([this] {
    const std::vector<xmas_test::Pixel> expected = {
        {320, 15, 9},  {320, 20, 2},  {320, 22, 2},  {320, 100, 2}, {170, 294, 2}, {479, 295, 2},
        {150, 290, 9}, {490, 290, 9}, {250, 210, 2}, {195, 214, 9}, {310, 291, 1}, {320, 291, 1},
        {310, 300, 1}, {309, 300, 1}, {302, 360, 1}, {303, 360, 1}, {337, 360, 1}, {338, 360, 1},
        {320, 300, 6}, {312, 330, 6}, {320, 340, 6}, {300, 320, 9}, {341, 320, 9},
    };
    for (const xmas_test::Pixel& p : expected)
      EXPECT_EQ(At(p.x, p.y), p.attr) << "(" << p.x << "," << p.y << ")";
    const int brown = Count(6);
    EXPECT_GT(brown, 1500);
    EXPECT_LT(brown, 2500);
  });
}

// The outline's corners, left side first: the top, then each branch tip and the corner
// above the next branch, down to the base.
TEST_F(WinterSceneTest, TheTreeIsGreenAtEveryCornerAndItsOwnMirrorImage) {
  constexpr std::array<std::array<int, 2>, 10> kLeftCorners = {{
      {320, 20},
      {300, 55},
      {315, 50},
      {275, 95},
      {300, 85},
      {240, 145},
      {275, 135},
      {200, 215},
      {240, 200},
      {160, 295},
  }};
  LookAtTheFirstScene([&] {
    for (auto [x, y] : kLeftCorners) {
      EXPECT_EQ(At(x, y), 2) << "(" << x << "," << y << ")";
      EXPECT_EQ(At(640 - x, y), 2) << "(" << 640 - x << "," << y << ")";
    }
    // Sky and tree mirror each other about column 320, but for the ornaments, which hang
    // where they will, and a few pixels where a slanted line and its mirror round apart.
    int unlike = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 160; x < 320; ++x) {
        if (At(x, y) == 12 || At(640 - x, y) == 12) continue;
        unlike += (At(x, y) == 9) != (At(640 - x, y) == 9);
      }
    EXPECT_LE(unlike, 15);
  });
}

TEST_F(WinterSceneTest, NineteenRoundOrnamentsHangOnTheTree) {
  constexpr std::array<std::array<int, 2>, 19> kCentres = {{
      {320, 40},  {310, 65},  {340, 95},  {265, 125}, {320, 120}, {385, 135}, {260, 165},
      {295, 185}, {345, 175}, {395, 195}, {225, 225}, {300, 240}, {355, 225}, {400, 230},
      {210, 275}, {280, 260}, {340, 275}, {395, 260}, {460, 280},
  }};
  LookAtTheFirstScene([&] {
    for (auto [x, y] : kCentres) {
      for (auto [dx, dy] : {std::array{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}, {3, 3}})
        EXPECT_EQ(At(x + dx, y + dy), 12)
            << "(" << x << "," << y << ") + (" << dx << "," << dy << ")";
      for (auto [dx, dy] : {std::array{6, 0}, {-6, 0}, {0, 6}, {0, -6}, {5, 5}})
        EXPECT_NE(At(x + dx, y + dy), 12)
            << "(" << x << "," << y << ") + (" << dx << "," << dy << ")";
    }
    int one = 0;  // the pixels of one ornament
    for (int y = 34; y <= 46; ++y)
      for (int x = 314; x <= 326; ++x) one += At(x, y) == 12;
    EXPECT_EQ(Count(12), 19 * one);
  });
}

TEST_F(WinterSceneTest, ShowsNoTextCursor) {
  LookAtTheFirstScene([this] {
    EXPECT_FALSE(machine->text().cursor_shown());
    EXPECT_FALSE(frame().cursor().visible);
  });
}

// O2 G, O3 C8 C8 C D E8 E8 E. E8 D8 E8 F, O2 B, O3 D8 C8 C at tempo 120, in the background.
TEST_F(WinterSceneTest, TheTuneIsQueuedWholeAndPlaysWhileTheSnowFalls) {
  constexpr double G2 = 196.00, B2 = 246.94, C3 = 261.63, D3 = 293.66, E3 = 329.63, F3 = 349.23;
  struct Note {
    double freq_hz, length_s;
  };
  const std::vector<Note> tune = {
      {G2, 0.5},  {C3, 0.25}, {C3, 0.25}, {C3, 0.5}, {D3, 0.5}, {E3, 0.25}, {E3, 0.25}, {E3, 0.75},
      {E3, 0.25}, {D3, 0.25}, {E3, 0.25}, {F3, 0.5}, {B2, 0.5}, {D3, 0.25}, {C3, 0.25}, {C3, 0.5}};
  FollowSteps(1);
  script().Extended(platform::scan::kF10);
  RunShow();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_LT(steps[0].t_s, 0.25);  // the first step comes while the tune sounds
  const std::vector<platform::SoundItem>& log = hb->sounds();
  ASSERT_EQ(log.size(), tune.size());
  double start_s = 0;
  for (size_t i = 0; i < tune.size(); ++i) {
    EXPECT_EQ(log[i].kind, platform::SoundItem::Kind::kNote) << i;
    EXPECT_NEAR(log[i].freq_hz, tune[i].freq_hz, 0.01) << i;
    EXPECT_NEAR(log[i].start_s, start_s, 1e-9) << i;
    EXPECT_NEAR(log[i].sound_s, tune[i].length_s * 7 / 8, 1e-9) << i;
    EXPECT_NEAR(log[i].silent_s, tune[i].length_s / 8, 1e-9) << i;
    EXPECT_TRUE(log[i].background) << i;
    start_s += tune[i].length_s;
  }
  EXPECT_NEAR(start_s, 6.0, 1e-9);
}

}  // namespace
