// The computer's turn on the screen: its thinking line and the volley it aims from the
// shots of earlier rounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "seabattle/game_end.h"
#include "tests/seabattle/whole_game_player.h"

namespace sea_test {
namespace {

class Targeting : public SeaGame {
 protected:
  std::vector<Square> OwnCellsShowing(const std::string& round) {
    std::vector<Square> cells;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y)
        if (text().ReadBack(2 * y + 3, 3 * x - 1, 2) == round) cells.push_back({x, y});
    return cells;
  }
};

TEST_F(Targeting, ThinkingShowsThirtyDotsOverTwoSecondsAtLeast) {
  DotWatch watch(*hb, *machine, "Thinking...");
  PlaceFleet(BottomRightFleet());
  FireVolley({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
  EndPosting();
  script().When(std::ref(watch));
  script().Extended(platform::scan::kF10);
  RunGame();
  // 20 dots at once while the map is cleared, then one after each of ten waits; the last is
  // printed after the tenth wait, right before the shots.
  constexpr double kTick_s = 1 / 18.2;
  ASSERT_EQ(watch.seen_s.size(), 10u);
  EXPECT_EQ(watch.dots, 29);
  EXPECT_GT(watch.gone_s - watch.seen_s.front(), 2 - kTick_s);
}

TEST_F(Targeting, AfterAnOpeningWithoutHitsEveryShotIsRandom) {
  SeedReplay replay(7 * 12);
  std::vector<Square> fired = ReplayOpening(replay);
  std::set<std::pair<int, int>> random_shots;
  for (int shot = 0; shot < 6; ++shot) {
    fired.push_back(replay.RandomShot(fired));
    random_shots.insert({fired.back().x, fired.back().y});
  }
  // The fleet lies away from the opening, so no round has a weight.
  PlaceFleet(BottomRightFleet());
  FireVolley({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
  EndPosting();
  script().When([this] { return CrossShown(*machine); }).Call([&] {
    std::set<std::pair<int, int>> round2;
    for (Square s : OwnCellsShowing(" 2")) round2.insert({s.x, s.y});
    EXPECT_EQ(round2, random_shots);
  });
  script().Extended(platform::scan::kF10);
  RunGame();
}

TEST_F(Targeting, AimsNextToTheShotsOfARoundThatHit) {
  // The seed's opening volley hits C2 at (2, 3) once and nothing else.
  const std::vector<Square> opening = OpeningSquares(7 * 12);
  ASSERT_EQ(opening, (std::vector<Square>{{2, 3}, {5, 3}, {9, 3}, {4, 10}, {5, 8}, {3, 1}}));
  PlaceFleet(CornerFleet());
  FireVolley({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
  EndPosting();
  script().When([this] { return CrossShown(*machine); }).Call([&] {
    // Round 1 has weight 1: every unfired neighbour of its six shots scores 1 per shot it
    // touches. (2,2) (3,2) (4,2) (4,9) (5,9) touch two, best first in column order, then the
    // first square with 1 in column order.
    const std::vector<Square> round2 = OwnCellsShowing(" 2");
    EXPECT_EQ(round2, (std::vector<Square>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 9}, {5, 9}}));
    // S1 on (1, 2) and (2, 2) went down in that volley.
    EXPECT_EQ(TuneCount(hb->sounds(), seabattle::kTuneSunkByComputer), 1);
    EXPECT_EQ(text().ReadBack(25, 50, 29), "  You have 5 shots this round");
  });
  script().Extended(platform::scan::kF10);
  RunGame();
}

}  // namespace
}  // namespace sea_test
