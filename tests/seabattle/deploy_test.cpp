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
  const std::string message = "Computer deploying ships...";
  const int first_dot = static_cast<int>(message.size()) + 1;
  std::vector<double> dot_s;  // when the message and then each dot was first seen
  double cleared_s = 0;
  PlaceFleet(CornerFleet());
  // Follows the dots each time the program waits, reading as few cells as it can.
  script().When([&] {
    if (dot_s.empty()) {
      if (text().ReadBack(29, 1, first_dot - 1) == message) dot_s.push_back(hb->now());
      return false;
    }
    if (text().ReadBack(29, 1, 1) != "C") {
      cleared_s = hb->now();
      return true;
    }
    const int next = first_dot + static_cast<int>(dot_s.size()) - 1;
    if (text().ReadBack(29, next, 1) == ".") {
      dot_s.push_back(hb->now());
      EXPECT_EQ(text().ReadBack(29, next + 1, 1), " ");
    }
    return false;
  });
  script().Extended(platform::scan::kF10);
  RunGame();
  // 23 dots are seen, each one wait after the one before; the 24th is printed after the last
  // wait and the message is cleared at once. A wait counts on a clock of 18.2 ticks a second.
  constexpr double kTick_s = 1 / 18.2;
  ASSERT_EQ(dot_s.size(), 24u);
  for (size_t i = 1; i < dot_s.size(); ++i) {
    EXPECT_GT(dot_s[i] - dot_s[i - 1], 0.2 - kTick_s) << i;
    EXPECT_LT(dot_s[i] - dot_s[i - 1], 0.2 + kTick_s) << i;
  }
  EXPECT_GT(cleared_s - dot_s.back(), 0.2 - kTick_s);
  EXPECT_GE(cleared_s - dot_s.front(), 4.8);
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
