#include <gtest/gtest.h>

#include <vector>

#include "shows/palette_colour.h"
#include "tests/shows/xmas_machine.h"

namespace {

using platform::RunResult;

class XmasRestartTest : public xmas_test::XmasMachine {
 protected:
  // The lowest sky row of every column away from the tree's trunk: the horizon's walk.
  std::vector<int> Horizon() const {
    std::vector<int> rows;
    for (int x = 0; x < 640; ++x) {
      if (x >= 296 && x <= 344) continue;
      int lowest = -1;
      for (int y = 0; y < 400; ++y)
        if (At(x, y) == 9) lowest = y;
      rows.push_back(lowest);
    }
    return rows;
  }
  std::vector<bool> Ornaments() const {
    std::vector<bool> mask;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) mask.push_back(At(x, y) == 12);
    return mask;
  }
};

// 10000 passes of 128 steps, a little over 78 hours, then the whole scene afresh. The steps
// are many and the clock is read often in each, so this is the slowest test of the show.
TEST_F(XmasRestartTest, AfterTenThousandPassesTheSceneIsDrawnAfreshAndTheSnowGoesOn) {
  constexpr double kLoop_s = 1'280'000 * xmas_test::kStep_s;
  platform::HeadlessOptions options;
  options.max_run_s = kLoop_s + 3600;
  StartWith(options);
  std::vector<int> first_horizon, second_horizon;
  std::vector<bool> first_ornaments, second_ornaments;
  double restart_s = -1;
  script().When([this] { return ScenesDrawn(1); }).Call([&] {
    first_horizon = Horizon();
    first_ornaments = Ornaments();
  });
  // Nothing to look at for three days: a look every millisecond would cost more than the show.
  script().At(kLoop_s - 60).Call([] {});
  script().When([this] { return ScenesDrawn(2); }).Call([&] {
    restart_s = hb->now();
    second_horizon = Horizon();
    second_ornaments = Ornaments();
    EXPECT_EQ(frame().palette()[12], PaletteColour(48, 0, 0));
    EXPECT_EQ(frame().palette()[9], PaletteColour(0, 0, 63));
    EXPECT_EQ(machine->text().ReadBack(27, 24, 34),
              "\xDB\xDB M E R R Y  C H R I S T M A S \xDB\xDB");
  });
  // The first step after the restart: BlinkState came back to 0, so it brightens them.
  script().When([this] { return frame().palette()[12] != PaletteColour(48, 0, 0); }).Call([&] {
    EXPECT_EQ(frame().palette()[12], PaletteColour(63, 0, 0));
    EXPECT_EQ(frame().palette()[9], PaletteColour(0, 0, 63));
    EXPECT_NEAR(hb->now() - restart_s, xmas_test::kStep_s, xmas_test::kTick_s);
  });
  script().Extended(platform::scan::kF10);
  RunResult r = RunShow();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);

  // Three midnights on the way each add up to a second to the step under way.
  EXPECT_GT(restart_s, kLoop_s - 1);
  EXPECT_LT(restart_s, kLoop_s + 4);
  EXPECT_TRUE(first_ornaments == second_ornaments);
  ASSERT_EQ(first_horizon.size(), second_horizon.size());
  EXPECT_FALSE(first_horizon == second_horizon);
  // The generator goes on where the loop left it: after the first scene's two walks and two
  // draws for each of the 1,280,000 snowflakes comes the new horizon.
  platform::Random random;
  xmas_test::WalkRows(random, 345, 0, 639);
  xmas_test::WalkRows(random, 360, 300, 340);
  for (int i = 0; i < 2 * 1'280'000; ++i) random.Next();
  const std::vector<int> walk = xmas_test::WalkRows(random, 345, 0, 639);
  std::vector<int> expected;
  for (int x = 0; x < 640; ++x)
    if (x < 296 || x > 344) expected.push_back(walk[x] + 1);  // the sky ends on the line
  EXPECT_EQ(second_horizon, expected);
  // The tune again, note for note, from the restart on.
  const std::vector<platform::SoundItem>& log = hb->sounds();
  ASSERT_EQ(log.size(), 32u);
  EXPECT_NEAR(log[16].start_s, restart_s, 0.002);  // seen within a millisecond
  for (size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(log[16 + i].freq_hz, log[i].freq_hz) << i;
    EXPECT_EQ(log[16 + i].sound_s, log[i].sound_s) << i;
    EXPECT_EQ(log[16 + i].background, log[i].background) << i;
  }
}

}  // namespace
