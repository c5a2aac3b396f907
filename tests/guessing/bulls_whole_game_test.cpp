// A whole run from the menu's start of KZOBULL back to the menu: a game lost, a new secret,
// a game won, F10. Prints the wall time the headless run takes.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <string>

#include "tests/guessing/bulls_test_support.h"
#include "tests/menu/menu_test_support.h"

namespace {

using bulls_test::Line;
using platform::RunResult;

class BullsFromTheMenu : public bulls_test::BullsGame {
 protected:
  // The time of day, carried from one program's run to the next.
  double clock_s_ = bulls_test::k123456_s;

  BullsFromTheMenu() {
    dir.Write("KZOMENU.DAT", menu_test::ListFile({{"EXE", "Bulls and Cows", "KZOBULL"}}));
    kzo_test::WriteProgram(dir, "KZOBULL.EXE");
  }

  // The time text at the start of the bulls run, away from a half second.
  std::string TimeText() const {
    const double fraction = clock_s_ - std::floor(clock_s_);
    EXPECT_LT(std::fabs(fraction - 0.5), 0.45) << "too near a half second";
    const int s = static_cast<int>(std::floor(clock_s_ + 0.5));
    auto two = [](int v) {
      return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
    };
    return two(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60);
  }
};

TEST_F(BullsFromTheMenu, AGameLostAGameWonAndBack) {
  RunResult started = menu_test::RunMenuAt(clock_s_, [](platform::Script& s, platform::Machine& m) {
    menu_test::ClickWhenShown(s, m, menu_test::OverItem(1));
  });
  ASSERT_EQ(started.outcome, RunResult::Outcome::kStarted) << started.message;
  ASSERT_EQ(std::filesystem::path(started.started).filename(), "KZOBULL.EXE");

  StartAt(clock_s_);
  bulls_test::SecretReplay replay(TimeText());
  const bulls::Digits lost = replay.Next(4, 7), won = replay.Next(4, 7);
  Settings(4, 7);
  const std::vector<std::string> guesses = bulls_test::WrongGuesses(lost, 4, 7, 15);
  for (int n = 0; n < 15; ++n) TypeAt(7 + n, 33, guesses[n]);
  script().When([this] { return WaitsAt(27, 63); }).Call([this, &lost] {
    EXPECT_EQ(Row(25), Line({{24, "*** SORRY-TRY AGAIN! ( " +
                                      std::to_string(bulls::SecretValue(lost, 4)) + ") ***"}}));
  });
  script().Key('c');
  const std::vector<std::string> misses = bulls_test::WrongGuesses(won, 4, 7, 6);
  for (int n = 0; n < 6; ++n) TypeAt(7 + n, 33, misses[n]);
  TypeAt(13, 33, bulls_test::Typed(won, 4));
  LeaveAt(27, 63, [this, &won] {
    EXPECT_EQ(Row(13), Line({{16, "Guess No.  7"}, {33, bulls_test::Typed(won, 4)}}));
    EXPECT_EQ(Row(25), Line({{25, bulls_test::kWin}}));
  });

  const auto begin = std::chrono::steady_clock::now();
  RunResult r = RunGame();
  const double wall_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  ExpectMenuStarted(r);
  std::cout << "whole game: 22 guesses in two games, " << hb->now() << " s of game time, "
            << wall_ms << " ms wall\n";
  EXPECT_LT(wall_ms, 1000);
  clock_s_ += hb->now();

  RunResult back = menu_test::RunMenuAt(clock_s_, [](platform::Script& s, platform::Machine& m) {
    menu_test::ClickWhenShown(s, m, menu_test::kExit,
                              [&m] { EXPECT_TRUE(m.text().ScreenContains("Bulls and Cows")); });
  });
  EXPECT_EQ(back.outcome, RunResult::Outcome::kEnded) << back.message;
}

}  // namespace
