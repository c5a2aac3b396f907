// The end of a game: the winner, the tunes, the reveal, the Yes/No box and its answers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/music.h"
#include "tests/seabattle/whole_game_player.h"

namespace sea_test {
namespace {

// Cp437 box lines of the Yes/No box.
const std::string kBoxTop = "   \xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xBF";
const std::string kBoxMiddle = "   \xB3 Yes  \xB3  No  \xB3";
const std::string kBoxBottom = "   \xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xD9";

class GameEnd : public SeaGame {
 protected:
  static constexpr double kSeed = 7 * 12;

  // The computer's squares with one water square among the first 18 shots, so that the last
  // ship sinks with the first shot of the fourth volley.
  std::vector<Square> WinInFourthVolley() {
    std::vector<Square> squares = AllSquares(ComputerFleet(kSeed));
    Layer fleet = FleetLayer(ComputerFleet(kSeed));
    Square water{10, 10};
    while (fleet[water.x][water.y] != 0) --water.x;
    squares.insert(squares.end() - 1, water);
    return squares;
  }

  // The new game's placement and first volley, then F10.
  void AfterYes(const double& seed2);

  void ExpectReveal(const Fleet& computer) {
    Layer fleet = FleetLayer(computer);
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y)
        EXPECT_EQ(text().ReadBack(2 * y + 3, 3 * x - 1, 2), seabattle::kShipCode[fleet[x][y]])
            << x << "," << y;
  }
};

TEST_F(GameEnd, PlayerWinsWithTheFirstShotOfAVolley) {
  PlaceFleet(CornerFleet());
  ScriptedPlayer player(*hb, *machine, WinInFourthVolley(), kNo);
  std::string screen;
  player.at_end = [&] {
    EXPECT_EQ(player.volleys(), 4);
    EXPECT_EQ(Row(29), Padded("Player wins! - Do you wish to play again?"));
    // One shot of round 4 and the other five forfeited.
    int round4 = 0;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) round4 += text().ReadBack(2 * y + 3, 3 * x + 48, 2) == " 4";
    EXPECT_EQ(round4, 1);
    ExpectTuneAtEnd(hb->sounds(), 170,
                    {{46, 4},
                     {48, 8},
                     {50, 8},
                     {51, 4},
                     {50, 8},
                     {48, 8},
                     {46, 8},
                     {48, 8},
                     {46, 8},
                     {43, 8},
                     {41, 4},
                     {39, 4}});
    ExpectReveal(ComputerFleet(kSeed));
    EXPECT_EQ(Row(25), Padded(""));
    EXPECT_EQ(Row(26), Padded(kBoxTop));
    EXPECT_EQ(Row(27), Padded(kBoxMiddle));
    EXPECT_EQ(Row(28), Padded(kBoxBottom));
    EXPECT_TRUE(ArrowShown(*machine));
    // Presses on the grids, beside the cells and with the right button change nothing.
    screen = text().ReadScreen();
    Click(OwnSquare({5, 5}), 0.1);
    Click(TargetSquare({5, 5}));
    RightClick();
    Click({76, 432});
    Click({170, 432});
    script().After(0.1).Call([&] { EXPECT_EQ(text().ReadScreen(), screen); });
  };
  player.Start();
  platform::RunResult r = RunGame();
  EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kStarted) << r.message;
  EXPECT_EQ(std::filesystem::path(r.started).filename(), "KZOMENU.EXE");
  EXPECT_FALSE(screen.empty());
}

TEST_F(GameEnd, YesStartsTheProgramAfreshWithANewSeed) {
  PlaceFleet(CornerFleet());
  ScriptedPlayer player(*hb, *machine, AllSquares(ComputerFleet(kSeed)), kYes);
  double seed2 = 0;
  player.at_end = [&] {
    // The answer is released at hb->now() + 0.15: the new game reads its time then.
    const double restart_s = kNoon7_s + hb->now() + 0.15;
    seed2 = std::floor(std::fmod(restart_s, 60) + 0.5) * 12;
    ASSERT_NE(seed2, kSeed);
    ASSERT_LT(std::fmod(restart_s, 1), 0.45);
  };
  player.after_answer = [&] { AfterYes(seed2); };
  player.Start();
  platform::RunResult r = RunGame();
  EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kStarted) << r.message;
}

void GameEnd::AfterYes(const double& seed2) {
  script().When([this] { return ArrowShown(*machine) && Row(29).starts_with("Select"); });
  script().Call([this] {
    EXPECT_EQ(Row(1).substr(32, 14), "BRASKELMOVIGAN");
    EXPECT_EQ(text().ReadBack(11, 45, 16), "Current Type: B1");
    for (int row = 14; row <= 19; ++row) EXPECT_EQ(text().ReadBack(row, 54, 1), "0") << row;
    for (int y = 1; y <= 10; ++y)
      EXPECT_EQ(text().ReadBack(2 * y + 3, 1, 31).find_first_not_of("\xB3 "), std::string::npos);
    EXPECT_EQ(text().ReadBack(5, 50, 31), std::string(31, ' '));
  });
  PlaceFleet(CornerFleet());
  script().When([this] { return CrossShown(*machine); }).Call([&] {
    EXPECT_EQ(Row(29), Padded("Round: 1  "));
    EXPECT_EQ(text().ReadBack(25, 50, 29), "  You have 6 shots this round");
    // The opening volley of the new seed, and nothing else, on the own grid.
    std::vector<Square> opening = OpeningSquares(seed2);
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) {
        const bool fired = std::find(opening.begin(), opening.end(), Square{x, y}) != opening.end();
        EXPECT_EQ(text().ReadBack(2 * y + 3, 3 * x - 1, 2) == " 1", fired) << x << "," << y;
        EXPECT_EQ(text().ReadBack(2 * y + 3, 3 * x + 48, 2), "  ") << x << "," << y;
      }
  });
  script().Extended(platform::scan::kF10);
}

}  // namespace
}  // namespace sea_test
