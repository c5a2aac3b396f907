// The player's volley: its line, the cross pointer, the clicks that use no shot, and the
// round report on rows 29 and 30.
#include <gtest/gtest.h>

#include <string>

#include "seabattle/game_end.h"
#include "tests/seabattle/whole_game_player.h"

namespace sea_test {
namespace {

using platform::SoundItem;

// The computer's fleet of the seed 7 x 12: S2 (7,3) (6,4); S1 (7,2) (6,3); C2 (4,6) (3,5)
// (2,4); C1 (10,3) (9,4) (8,5); B2 (6,8) (7,7) (8,6) (9,5); B1 (3,8) (4,7) (5,6) (6,5).
class Volley : public SeaGame {
 protected:
  void SetUp() override {
    const Fleet f = ComputerFleet(7 * 12);
    ASSERT_EQ(f[1], (std::vector<Square>{{7, 3}, {6, 4}}));
    ASSERT_EQ(f[6], (std::vector<Square>{{3, 8}, {4, 7}, {5, 6}, {6, 5}}));
    PlaceFleet(BottomRightFleet());
  }

  int TargetCellsShowing(const std::string& round) {
    int n = 0;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) n += text().ReadBack(2 * y + 3, 3 * x + 48, 2) == round;
    return n;
  }
  int Beeps() {
    int n = 0;
    for (const SoundItem& s : hb->sounds()) n += s.kind == SoundItem::Kind::kBeep;
    return n;
  }
};

TEST_F(Volley, CrossPointerOverTheTargetGridAndClicksThatUseNoShot) {
  script().When([this] { return CrossShown(*machine); }).Call([this] {
    EXPECT_EQ(Row(25), Padded(std::string(49, ' ') + "  You have 6 shots this round"));
    EXPECT_EQ(Row(29), Padded("Round: 1  "));
  });
  // The cross cannot leave the target grid: it stops at x 396 and y 375.
  script().Move(10, 470).After(0.05).Call([this] {
    EXPECT_EQ(machine->screen().frame().pointer().x, 396);
    EXPECT_EQ(machine->screen().frame().pointer().y, 375);
  });
  Click(TargetSquare({1, 1}));
  Click(TargetSquare({1, 1}), 0.1);  // fired at: a beep
  Click(TargetSquare({2, 1}), 0.4);
  RightClick(0.1);
  for (int x = 3; x <= 6; ++x) Click(TargetSquare({x, 1}), 0.1);
  EndPosting([this] {
    EXPECT_EQ(TargetCellsShowing(" 1"), 6);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Row(29), Padded("Round: 1  No hits"));
  });
  script().When([this] { return CrossShown(*machine); }).Call([this] {
    EXPECT_EQ(Row(29), Padded("Round: 2  "));
  });
  // A square of an earlier round beeps too.
  Click(TargetSquare({3, 1}), 0.1);
  script().After(0.4).Call([this] { EXPECT_EQ(Beeps(), 2); });
  script().Extended(platform::scan::kF10);
  RunGame();
}

TEST_F(Volley, ReportTellsSinkingsAndHitsByClassOnly) {
  FireVolley({{7, 3}, {6, 4}, {3, 8}, {1, 1}, {1, 2}, {1, 3}});
  EndPosting([this] {
    EXPECT_EQ(Row(29), Padded("Round: 1  Sunk a S! 2 hit[s] in S! 1 hit[s] in B! "));
    EXPECT_EQ(TuneCount(hb->sounds(), seabattle::kTuneSunkByPlayer), 1);
  });
  FireVolley({{1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}});
  EndPosting([this] { EXPECT_EQ(Row(29), Padded("Round: 2  No hits")); });
  script().Extended(platform::scan::kF10);
  RunGame();
}

TEST_F(Volley, LongReportRunsOnIntoRowThirty) {
  FireVolley({{4, 6}, {3, 5}, {6, 8}, {7, 7}, {8, 6}, {1, 1}});
  EndPosting([this] { EXPECT_EQ(Row(29), Padded("Round: 1  2 hit[s] in C! 3 hit[s] in B! ")); });
  // Both S ships, the last squares of C2 and B2.
  FireVolley({{7, 3}, {6, 4}, {7, 2}, {6, 3}, {2, 4}, {9, 5}});
  EndPosting([this] {
    EXPECT_EQ(Row(29), Padded("Round: 2  Sunk a S! Sunk a S! Sunk a C! Sunk a B! 4 hit[s] in S! "
                              "1 hit[s] in C! "));
    EXPECT_EQ(Row(30), Padded("1 hit[s] in B! "));
    EXPECT_EQ(TuneCount(hb->sounds(), seabattle::kTuneSunkByPlayer), 4);
  });
  // Later messages clear row 29 only.
  script().When([this] { return CrossShown(*machine); }).Call([this] {
    EXPECT_EQ(Row(29), Padded("Round: 3  "));
    EXPECT_EQ(Row(30), Padded("1 hit[s] in B! "));
    EXPECT_EQ(text().ReadBack(25, 50, 29), "  You have 6 shots this round");
  });
  script().Extended(platform::scan::kF10);
  RunGame();
}

}  // namespace
}  // namespace sea_test
