// The computer's deployment on the screen and its opening volley on the player's grid.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/seabattle/whole_game_player.h"

namespace sea_test {
namespace {

class Deploy : public SeaGame {
 protected:
  // The squares of the own grid that show the round number 1.
  std::set<std::pair<int, int>> FiredInRoundOne() {
    std::set<std::pair<int, int>> fired;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y)
        if (text().ReadBack(2 * y + 3, 3 * x - 1, 2) == " 1") fired.insert({x, y});
    return fired;
  }
};

TEST_F(Deploy, TwentyFourDotsOfAFifthOfASecondEach) {
  DotWatch watch(*hb, *machine, "Computer deploying ships...");
  PlaceFleet(CornerFleet());
  script().When(std::ref(watch));
  script().Extended(platform::scan::kF10);
  RunGame();
  // 23 dots are seen, each one wait after the one before; the 24th is printed after the last
  // wait and the message is cleared at once. A wait counts on a clock of 18.2 ticks a second.
  constexpr double kTick_s = 1 / 18.2;
  EXPECT_EQ(watch.dots, 23);
  ASSERT_EQ(watch.seen_s.size(), 24u);
  for (size_t i = 1; i < watch.seen_s.size(); ++i) {
    EXPECT_GT(watch.seen_s[i] - watch.seen_s[i - 1], 0.2 - kTick_s) << i;
    EXPECT_LT(watch.seen_s[i] - watch.seen_s[i - 1], 0.2 + kTick_s) << i;
  }
  EXPECT_GT(watch.gone_s - watch.seen_s.back(), 0.2 - kTick_s);
  EXPECT_GE(watch.gone_s - watch.seen_s.front(), 4.8);
}

TEST_F(Deploy, OpeningVolleyFiresThePatternOfTheSeed) {
  PlaceFleet(CornerFleet());
  std::set<std::pair<int, int>> expected;
  for (Square s : OpeningSquares(7 * 12)) expected.insert({s.x, s.y});
  script().When([this] { return CrossShown(*machine); }).Call([&] {
    EXPECT_EQ(FiredInRoundOne(), expected);
  });
  script().Extended(platform::scan::kF10);
  RunGame();
}

TEST_F(Deploy, PatternFiveFromFourFourFiresAtFiveSquares) {
  const std::vector<Square> twice_5_4 = {{4, 4}, {5, 4}, {4, 5}, {5, 4}, {6, 4}, {5, 5}};
  // A time of day whose seed (seconds x hours) draws that pattern.
  double start_s = -1;
  for (int h = 0; h < 24 && start_s < 0; ++h)
    for (int s = 0; s < 60 && start_s < 0; ++s)
      if (OpeningSquares(s * h) == twice_5_4) start_s = h * 3600 + s + 0.3;
  ASSERT_GE(start_s, 0);
  StartAt(start_s);
  PlaceFleet(CornerFleet());
  script().When([this] { return CrossShown(*machine); }).Call([&] {
    EXPECT_EQ(FiredInRoundOne(),
              (std::set<std::pair<int, int>>{{4, 4}, {5, 4}, {4, 5}, {6, 4}, {5, 5}}));
  });
  script().Extended(platform::scan::kF10);
  RunGame();
}

}  // namespace
}  // namespace sea_test
