// A whole run from the menu's start of KZOHNGMN back to the menu: a typed word lost by keys, a
// list word won by clicks, "(E)nd" clicked. Prints the wall time the headless run takes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/guessing/hangman_game.h"
#include "tests/menu/menu_test_support.h"

namespace hangman_test {
namespace {

using platform::RunResult;

// Chains three programs' runs, menu, game and menu again, each on its own machine clock. The test
// hands the time of day on by itself, so the game's seed follows from a known start time.
class HangmanFromTheMenu : public HangmanGame {
 protected:
  // The time of day, carried from one program's run to the next.
  double clock_s_ = 15 * 3600 + 21.7;

  // The menu needs both files: the list gives it one item to show, and the program file is what
  // that item starts.
  HangmanFromTheMenu() {
    dir.Write("KZOMENU.DAT", menu_test::ListFile({{"EXE", "Hangman", "KZOHNGMN"}}));
    kzo_test::WriteProgram(dir, "KZOHNGMN.EXE");
  }
};

TEST_F(HangmanFromTheMenu, ATypedWordLostAListWordWonAndBack) {
  RunResult started = menu_test::RunMenuAt(clock_s_, [](platform::Script& s, platform::Machine& m) {
    menu_test::ClickWhenShown(s, m, menu_test::OverItem(1));
  });
  ASSERT_EQ(started.outcome, RunResult::Outcome::kStarted) << started.message;
  ASSERT_EQ(std::filesystem::path(started.started).filename(), "KZOHNGMN.EXE");

  StartAt(clock_s_);
  // The word is worked out from the start time before the game runs. It is the first draw although
  // it is used in the second game, because a typed word takes nothing from the generator.
  const std::string listed = ListWords(clock_s_, 1)[0];
  GiveName("Ann");
  TypeWord("zebra");
  script().When(Guessing("Ann"));
  // One hit comes first, then wrong letters until the stone is drawn.
  Guess("e" + Misses("ZEBRA"));
  script().When(StoneDrawn()).Call([this] {
    EXPECT_EQ(Cells(22, 45, 25), "Sorry--The WORD was ZEBRA");
  });
  script().After(0.1).Key(' ');
  script().When(AskingSource()).Click(kNoX, kLabelY);
  script().When(Guessing("Ann"));
  std::string clicked;
  for (char c : listed) {
    // A letter that occurs twice is clicked once, since one guess uncovers all its places.
    if (clicked.find(c) != std::string::npos) continue;
    clicked += c;
    // '@' stands just before 'A' in ASCII, so 'A' gives letter 1 and 'Z' letter 26.
    script().After(0.1).Click(LetterX(c - '@'), kLetterRowY);
  }
  script().When(Won()).Call([this, &listed] {
    std::string shown;
    // The word stands with a blank after each letter, so BOY reads "B O Y ".
    for (char c : listed) shown += std::string(1, c) + " ";
    EXPECT_EQ(Cells(21, 40, static_cast<int>(shown.size())), shown);
    EXPECT_EQ(Beeps(), 0);
  });
  // A click far from the labels ends the finished game just as a key does.
  script().After(0.1).Click(300, 200);
  script().When(AskingSource()).Click(kEndX, kLabelY);

  const auto begin = std::chrono::steady_clock::now();
  RunResult r = RunGame();
  const double wall_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  EXPECT_TRUE(LeftForTheMenu(r)) << r.message;
  std::cout << "whole game: two games (" << 11 + clicked.size() << " guesses), " << hb->now()
            << " s of game time, " << wall_ms << " ms wall\n";
  EXPECT_LT(wall_ms, 1000);
  // The second menu starts at the time of day at which the game ended.
  clock_s_ += hb->now();

  RunResult back = menu_test::RunMenuAt(clock_s_, [](platform::Script& s, platform::Machine& m) {
    menu_test::ClickWhenShown(s, m, menu_test::kExit,
                              [&m] { EXPECT_TRUE(m.text().ScreenContains("Hangman")); });
  });
  EXPECT_EQ(back.outcome, RunResult::Outcome::kEnded) << back.message;
}

}  // namespace
}  // namespace hangman_test
