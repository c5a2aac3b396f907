// Two whole games from the menu's start of KZOSEA to the menu again: one won, one lost, each
// played by a scripted player. Prints the wall time a whole headless game takes.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "platform/format.h"
#include "seabattle/game_end.h"
#include "tests/menu/menu_test_support.h"
#include "tests/seabattle/whole_game_player.h"

namespace sea_test {
namespace {

using platform::RunResult;

class WholeGame : public SeaGame {
 protected:
  // The time of day, carried from one program's run to the next.
  double clock_s_ = kNoon7_s;

  WholeGame() {
    dir.Write("KZOMENU.DAT", menu_test::ListFile({{"EXE", "Sea battle", "KZOSEA"}}));
    menu_test::WriteProgram(dir, "KZOSEA.EXE");
  }

  // The menu starts KZOSEA; the sea battle starts on the clock where the menu left it.
  void StartFromTheMenu() {
    RunResult r = menu_test::RunMenuAt(clock_s_, [](platform::Script& s, platform::Machine& m) {
      menu_test::ClickWhenShown(s, m, menu_test::OverItem(1));
    });
    ASSERT_EQ(r.outcome, RunResult::Outcome::kStarted) << r.message;
    ASSERT_EQ(std::filesystem::path(r.started).filename(), "KZOSEA.EXE");
    StartAt(clock_s_);
  }

  // The seed the game draws from the time of day it starts at: seconds times hours.
  double Seed() const {
    const double second = std::fmod(clock_s_, 60);
    EXPECT_LT(std::fabs(second - std::floor(second) - 0.5), 0.45) << "too near a half second";
    return std::floor(second + 0.5) * std::floor(clock_s_ / 3600);
  }

  // Plays the game out with `player`, answers No, and checks the way back and the menu's
  // fresh start. Returns the wall time of the sea battle's run.
  double PlayOut(ScriptedPlayer& player) {
    player.Start();
    const auto begin = std::chrono::steady_clock::now();
    RunResult r = RunGame();
    const double wall_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted) << r.message;
    EXPECT_EQ(std::filesystem::path(r.started).filename(), "KZOMENU.EXE");
    std::cout << "whole game: " << hb->now() << " s of game time, " << player.volleys()
              << " volleys, " << wall_ms << " ms wall\n";
    clock_s_ += hb->now();
    // The menu comes back with its list; EXIT ends it.
    RunResult back = menu_test::RunMenuAt(clock_s_, [](platform::Script& s, platform::Machine& m) {
      menu_test::ClickWhenShown(s, m, menu_test::kExit,
                                [&m] { EXPECT_TRUE(m.text().ScreenContains("Sea battle")); });
    });
    EXPECT_EQ(back.outcome, RunResult::Outcome::kEnded) << back.message;
    return wall_ms;
  }

  // The revealed fleet read from the own grid: each ship a straight run of its size, in any
  // of the eight directions, and the fleet that the seed deploys.
  void ExpectRevealedFleet(double seed) {
    Layer shown{};
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y)
        for (int t = 1; t <= 6; ++t)
          if (text().ReadBack(2 * y + 3, 3 * x - 1, 2) == seabattle::kShipCode[t]) shown[x][y] = t;
    EXPECT_EQ(shown, FleetLayer(ComputerFleet(seed)));
    for (int t = 1; t <= 6; ++t) {
      std::vector<Square> squares;  // scan order: column by column, each from the top
      for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
          if (shown[x][y] == t) squares.push_back({x, y});
      ASSERT_EQ(squares.size(), static_cast<size_t>(seabattle::kShipSize[t])) << t;
      const int dx = squares[1].x - squares[0].x, dy = squares[1].y - squares[0].y;
      EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1) << t;
      for (size_t i = 1; i < squares.size(); ++i) {
        EXPECT_EQ(squares[i].x - squares[i - 1].x, dx) << t;
        EXPECT_EQ(squares[i].y - squares[i - 1].y, dy) << t;
      }
    }
  }

  // Each volley's line names the shots of that volley, never more than the one before.
  void ExpectShotLines(const ScriptedPlayer& player) {
    int before = 6;
    for (const std::string& line : player.shot_lines()) {
      const int shots = line[11] - '0';
      EXPECT_GE(shots, 1);
      EXPECT_LE(shots, before);
      EXPECT_EQ(line, "  You have " + std::to_string(shots) + " shots this round");
      before = shots;
    }
  }
};

TEST_F(WholeGame, WonByThePlayer) {
  StartFromTheMenu();
  const double seed = Seed();
  PlaceFleet(BottomRightFleet());
  ScriptedPlayer player(*hb, *machine, AllSquares(ComputerFleet(seed)), kNo);
  player.at_end = [&] {
    EXPECT_EQ(Row(29), Padded("Player wins! - Do you wish to play again?"));
    ExpectRevealedFleet(seed);
    ExpectShotLines(player);
    // Both S ships sink in the first volley and both C ships in the second, each with its
    // tune; the third sinks both B ships and ends the game without a report.
    EXPECT_EQ(player.shot_lines().size(), 3u);
    EXPECT_EQ(TuneCount(hb->sounds(), seabattle::kTuneSunkByPlayer), 4);
    EXPECT_EQ(TuneCount(hb->sounds(), seabattle::kTunePlayerWins), 1);
  };
  PlayOut(player);
}

TEST_F(WholeGame, LostToTheComputer) {
  StartFromTheMenu();
  const double seed = Seed();
  const Fleet computer = ComputerFleet(seed);
  const Layer fleet = FleetLayer(computer);
  // Water first, then every computer square but the last of each ship: nothing ever sinks.
  std::vector<Square> targets;
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y)
      if (fleet[x][y] == 0) targets.push_back({x, y});
  for (int t = 1; t <= 6; ++t)
    targets.insert(targets.end(), computer[t].begin(), computer[t].end() - 1);
  PlaceFleet(BottomRightFleet());
  ScriptedPlayer player(*hb, *machine, targets, kNo);
  // While the winner's tune plays the own grid still shows the computer's shots.
  std::vector<std::string> own_grid;
  size_t sounds = 0;
  player.on_wait = [&] {
    if (!own_grid.empty() || hb->sounds().size() == sounds) return;
    sounds = hb->sounds().size();
    if (TuneCount(hb->sounds(), seabattle::kTuneComputerWins) == 0) return;
    for (int y = 1; y <= 10; ++y)
      for (int x = 1; x <= 10; ++x) own_grid.push_back(text().ReadBack(2 * y + 3, 3 * x - 1, 2));
  };
  player.at_end = [&] {
    EXPECT_EQ(Row(29), Padded("Computer wins! - Do you wish to play again?"));
    ExpectRevealedFleet(seed);
    ExpectShotLines(player);
    // The ships afloat at the last volley all sink in the computer's last volley, which ends
    // at the last sinking: no tune for any of them.
    const int afloat = player.shot_lines().back()[11] - '0';
    EXPECT_EQ(TuneCount(hb->sounds(), seabattle::kTuneSunkByComputer), 6 - afloat);
    // The last volley had one ship afloat, and so one shot.
    EXPECT_EQ(player.shot_lines().back(), "  You have 1 shots this round");
    const std::string last_volley = platform::FormatText("##", {player.volleys()});
    int last_volley_shots = 0;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y)
        last_volley_shots += text().ReadBack(2 * y + 3, 3 * x + 48, 2) == last_volley;
    EXPECT_EQ(last_volley_shots, 1);
    ExpectTuneAtEnd(hb->sounds(), 120, {{51, 4}, {48, 8}, {53, 8}, {51, 4}, {48, 4}});

    EXPECT_EQ(TuneCount(hb->sounds(), seabattle::kTuneSunkByPlayer), 0);
  };
  const double wall_ms = PlayOut(player);
  EXPECT_GE(player.end_s(), 30);
  // Every own square was hit, and the last volley stopped short of its six shots at the
  // shot that sank the last ship.
  ASSERT_EQ(own_grid.size(), 100u);
  const Layer own = FleetLayer(BottomRightFleet());
  const std::string last_round = platform::FormatText("##", {player.volleys() + 1});
  int last_shots = 0;
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 10; ++x) {
      const std::string& cell = own_grid[(y - 1) * 10 + x - 1];
      if (own[x][y] != 0) {
        EXPECT_NE(cell, "  ") << x << "," << y;
      }
      last_shots += cell == last_round;
    }
  }
  EXPECT_GE(last_shots, 1);
  EXPECT_LT(last_shots, 6);
  // Far above the figure a game takes, to catch a game that spins rather than waits.
  EXPECT_LT(wall_ms, 2000);
}

}  // namespace
}  // namespace sea_test
