#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shows/xmas_scene.h"
#include "shows/xmas_state.h"
#include "tests/shows/xmas_machine.h"

namespace {

// A seed and the lowest row of the black run that goes down from row 355 in each of the
// trunk's side columns 302, 303, 337 and 338: the side's own end (360), the edge that meets
// it, or the edge far below it that the side is carried down to.
struct TrunkCase {
  const char* name;
  double seed;
  std::array<int, 4> run_bottoms;
};

class TrunkTest : public xmas_test::XmasMachine, public ::testing::WithParamInterface<TrunkCase> {
 protected:
  int RunBottom(int x) const {
    int y = 355;
    while (y + 1 < 480 && At(x, y + 1) == 1) ++y;
    return y;
  }
};

TEST_P(TrunkTest, TheBottomEdgeClosesTheTrunkWhereverItGoes) {
  const TrunkCase& c = GetParam();
  machine->Run([&](platform::Machine& m) {
    m.screen().SetMode();
    m.random().Seed(c.seed);
    xmas::XmasState state;
    xmas::DrawTrunk(m, state);
  });
  for (int i = 0; i < 4; ++i) {
    const int x = std::array{302, 303, 337, 338}[i];
    for (int y = 355; y <= 360; ++y) EXPECT_EQ(At(x, y), 1) << "(" << x << "," << y << ")";
    EXPECT_EQ(RunBottom(x), c.run_bottoms[i]) << "column " << x;
  }
  // Closed: the brown stays inside, the screen around it is untouched.
  const int brown = Count(6);
  EXPECT_GT(brown, 1400);
  EXPECT_LT(brown, 2500);
  EXPECT_EQ(At(0, 0), 0);
  EXPECT_EQ(At(300, 365), 0);
  EXPECT_EQ(At(340, 370), 0);
  EXPECT_EQ(At(320, 340), 6);
  if (::testing::Test::HasFailure()) kzo_test::SaveFrame(*machine, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, TrunkTest,
    ::testing::Values(TrunkCase{"EdgeLevelWithTheSides", 5, {361, 361, 361, 361}},
                      TrunkCase{"EdgeAboveTheSidesEnd", 1, {360, 360, 360, 360}},
                      TrunkCase{"EdgeTwoRowsBelowTheLeftSide", 632, {364, 364, 362, 362}},
                      TrunkCase{"EdgeFourRowsBelowTheRightSide", 23, {361, 361, 366, 366}},
                      TrunkCase{"EdgeBelowBothSides", 12726, {364, 364, 369, 369}}),
    [](const ::testing::TestParamInfo<TrunkCase>& info) { return std::string(info.param.name); });

}  // namespace
