#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "tests/shows/flower_machine.h"

namespace {

using platform::RunResult;

class FlowerRestartTest : public flower_test::FlowerMachine {
 protected:
  // The whole rotation runs with nothing in the script: time moves from tick to tick.
  FlowerRestartTest() { Restart(kNoon_s, 4000); }
};

// After 1000 rotations (15000 waits of four ticks, about 55 minutes) the screen is cleared and
// the same rose drawn again in set 0; the show goes on as at its start.
TEST_F(FlowerRestartTest, AfterAThousandRotationsTheSamePictureComesBack) {
  std::vector<uint8_t> first, second;
  std::array<int32_t, 16> first_palette{}, second_palette{};
  double cleared_s = -1, drawn_again_s = -1;
  watched->Watch([&](std::vector<platform::HostEvent>& events) {
    const double now = hb->now();
    if (now == 0) return;  // still drawing
    if (first.empty()) {
      first = Pixels();
      first_palette = frame().palette();
    } else if (cleared_s < 0) {
      // The last pass's end is the picture's last pixel: a clear is seen before it comes.
      if (At(539, 242) == 0) cleared_s = now;
    } else if (now > cleared_s && second.empty()) {
      drawn_again_s = now;
      second = Pixels();
      second_palette = frame().palette();
      events.push_back(kzo_test::KeyDown({0, platform::scan::kF10}));
    }
  });
  EXPECT_EQ(RunShow().outcome, RunResult::Outcome::kStarted);
  ASSERT_FALSE(second.empty());
  EXPECT_TRUE(first == second);
  EXPECT_EQ(first_palette, second_palette);
  EXPECT_NEAR(cleared_s, 15000 * flower_test::kSetWait_s, flower_test::kTick_s);
  EXPECT_LT(drawn_again_s - cleared_s, 0.002);
  // The 15000 sets, the first of which changed nothing, then set 0 of the new picture.
  ASSERT_EQ(palettes.size(), 15001u);
  EXPECT_EQ(palettes[14999].colours, palettes[14].colours);
  EXPECT_EQ(palettes[15000].colours, first_palette);
}

}  // namespace
