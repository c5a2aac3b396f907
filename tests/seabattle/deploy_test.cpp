// The computer's deployment on the screen and its opening volley on the player's grid.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "seabattle/game_end.h"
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

  // The first time of day whose seed (seconds x hours) opens with squares that `wanted`
  // accepts, half a second clear of the seconds' rounding; -1 when none does.
  static double OpeningTime(const std::function<bool(const std::vector<Square>&)>& wanted) {
    for (int h = 0; h < 24; ++h)
      for (int s = 0; s < 60; ++s)
        if (wanted(OpeningSquares(s * h))) return h * 3600 + s + 0.3;
    return -1;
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
  const double start_s =
      OpeningTime([&](const std::vector<Square>& shots) { return shots == twice_5_4; });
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

TEST_F(Deploy, OpeningVolleyThatSinksAShipPlaysItsTuneBeforeTheFirstVolley) {
  // An opening along a row, with S2 lying on its first two squares.
  std::vector<Square> row;
  const double start_s = OpeningTime([&](const std::vector<Square>& shots) {
    for (size_t i = 1; i < shots.size(); ++i)
      if (shots[i].y != shots[0].y || shots[i].x != shots[0].x + static_cast<int>(i)) return false;
    row = shots;
    return true;
  });
  ASSERT_GE(start_s, 0);
  StartAt(start_s);
  Fleet fleet;
  fleet[1] = {row[0], row[1]};
  int y = 0;
  for (int t = 2; t <= 6; ++t) {
    if (++y == row[0].y) ++y;
    for (int i = 0; i < seabattle::kShipSize[t]; ++i) fleet[t].push_back({1 + i, y});
  }
  PlaceFleet(fleet);
  script().When([this] { return CrossShown(*machine); }).Call([&] {
    std::set<std::pair<int, int>> expected;
    for (Square s : row) expected.insert({s.x, s.y});
    EXPECT_EQ(FiredInRoundOne(), expected);
    EXPECT_EQ(TuneCount(hb->sounds(), seabattle::kTuneSunkByComputer), 1);
  });
  script().Extended(platform::scan::kF10);
  RunGame();
}

}  // namespace
}  // namespace sea_test
