// Guesses by key: hits, misses, a letter guessed twice, the win, the loss and the next game.
#include <gtest/gtest.h>

#include <string>

#include "guessing/hangman_rules.h"
#include "tests/guessing/hangman_game.h"

namespace hangman_test {
namespace {

using hangman::LetterColumn;

// Plays typed words to a win or a loss by key and checks what stands on the screen at each stage.
// A test first queues its actions and checks on the script: Play gives the name and the word,
// Guess adds keys, and callbacks look at text cells and figure pixels. The program runs once Leave
// or RunGame is called at the end, so plain statements after that call see the final state. Local
// times captured by reference stay valid because the run ends inside the same test body.
constexpr int kWhite = 15;

class GuessTest : public HangmanGame {
 protected:
  // A game on `word`, typed by the second player, for the player Bob.
  void Play(const std::string& word) {
    GiveName("Bob");
    TypeWord(word);
    // A condition with no action: it holds the later steps until the guess prompt for Bob is up,
    // so guesses are not typed into the word entry.
    script().When(Guessing("Bob"));
  }
  // A letter takes two cells from column 40 on, so letter n stands at column 40 + 2(n - 1): the
  // second at 42, the third at 44.
  std::string Word(int letters) const { return Cells(21, 40, 2 * letters); }
  std::function<bool()> Lost() const { return Showing(22, 45, "Sorry--The WORD was "); }
  // Head and body are the first two steps of the figure, so while it stands these two pixels tell
  // no miss, one miss and more than one apart.
  bool HeadDrawn() const { return Point(218, 108) == kWhite; }
  bool BodyDrawn() const { return Point(177, 135) == 7; }
};

TEST_F(GuessTest, ALetterFillsEveryPositionThatHoldsItLeftToRight) {
  Play("banana");
  Guess("a");
  script().When(Showing(21, 42, "A")).Call([this] { EXPECT_EQ(Word(6), "_ A _ A _ A "); });
  Guess("n");
  script().When(Showing(21, 44, "N")).Call([this] { EXPECT_EQ(Word(6), "_ A N A N A "); });
  Guess("b");
  script().When(Won()).Call([this] {
    EXPECT_EQ(Word(6), "B A N A N A ");
    EXPECT_FALSE(HeadDrawn());
    // The guessed letters are gone from the alphabet row.
    for (char c : std::string("ABN")) EXPECT_EQ(Cells(2, LetterColumn(c - '@'), 1), " ") << c;
    EXPECT_EQ(Cells(2, LetterColumn(3), 1), "C");
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(GuessTest, ALetterGuessedTwiceBeepsShowsUsedForTwoSecondsAndIsNoMiss) {
  Play("cat");
  Guess("z");
  // The second Z waits until the first has been counted as a miss, so it meets a letter already
  // used.
  script().When([this] { return HeadDrawn(); });
  Guess("z");
  double shown_s = -1;
  script().When(Showing(18, 50, "        Used            ")).Call([&, this] {
    shown_s = hb->now();
    EXPECT_EQ(Beeps(), 1);
  });
  script().When(Guessing("Bob")).Call([&, this] {
    EXPECT_NEAR(hb->now() - shown_s, 2, 0.1);
    // The used text is blanked for 29 columns before the prompt comes back.
    EXPECT_EQ(Cells(18, 72, 7), std::string(7, ' '));
    // A second miss would have drawn the body, so its absence shows that the repeat cost nothing.
    EXPECT_FALSE(BodyDrawn());
  });
  Guess("c");
  script().When(Showing(21, 40, "C")).Call([this] { EXPECT_FALSE(BodyDrawn()); });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(GuessTest, TheTenthMissShowsTheWordClearsTheBlanksAndBringsTheStoneThreeSecondsLater) {
  Play("cat");
  Guess("a");
  script().When(Showing(21, 42, "A"));
  // Ten letters, none of them in CAT: each is a miss, and the tenth ends the game.
  Guess("bdefghijkl");
  double lost_s = -1;
  script().When(Lost()).Call([&, this] {
    lost_s = hb->now();
    EXPECT_EQ(Cells(22, 45, 23), "Sorry--The WORD was CAT");
    // The tenth step is drawn in full: the left shoe and the sad mouth.
    EXPECT_EQ(Point(181, 330), kWhite);
    EXPECT_EQ(Point(218, 124), 4);
  });
  script().After(0.1).Call([this] { EXPECT_EQ(Cells(21, 40, 39), std::string(39, ' ')); });
  // 0.1 s plus 2.7 s puts this look 2.8 s after the loss text, just before the stone is due, with
  // the figure still standing.
  script().After(2.7).Call([this] { EXPECT_TRUE(HeadDrawn()); });
  script().When(StoneDrawn()).Call([&, this] {
    EXPECT_NEAR(hb->now() - lost_s, 3, 0.1);
    EXPECT_FALSE(HeadDrawn());
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

TEST_F(GuessTest, AKeyTypedDuringTheLossWaitStartsTheNextGameOnceTheStoneIsDrawn) {
  Play("cat");
  Guess("bdefghijkl");
  double lost_s = -1;
  script().When(Lost()).Call([&, this] { lost_s = hb->now(); });
  // Pressed one second into the three-second wait. No later key starts the next game, so reaching
  // the question proves that this one was kept.
  script().After(1).Key('k');
  // The stone comes three seconds after the loss text, and the question right after it.
  script().When(AskingSource()).Call([&, this] {
    EXPECT_NEAR(hb->now() - lost_s, 3, 0.1);
    EXPECT_EQ(Row(5), std::string(80, ' '));  // the name is not asked again
  });
  // E at the question ends the program by itself, so the run needs no F10.
  Answer('e');
  EXPECT_TRUE(LeftForTheMenu(RunGame()));
}

TEST_F(GuessTest, TheWinAfterMissesKeepsTheFigureAsDrawn) {
  Play("ox");
  Guess("abox");
  // Four seconds is longer than the three a lost game waits for its stone, so a stone drawn after
  // a win would show here by the missing head.
  script().When(Won()).After(4).Call([this] {
    EXPECT_EQ(Cells(24, 28, static_cast<int>(kCongratulations.size())), kCongratulations);
    EXPECT_EQ(Word(2), "O X ");
    EXPECT_TRUE(HeadDrawn());
    EXPECT_TRUE(BodyDrawn());
    EXPECT_EQ(Point(268, 160), 0);                       // no arm: two misses, two steps
    EXPECT_EQ(Cells(22, 45, 20), std::string(20, ' '));  // no loss text
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(GuessTest, AKeyTypedWhileUsedIsShownIsTheNextGuessOnceTheMessageHasGone) {
  Play("cat");
  Guess("z");
  script().When([this] { return HeadDrawn(); });
  Guess("z");
  double shown_s = -1;
  script().When(Showing(18, 50, "        Used            ")).Call([&, this] {
    shown_s = hb->now();
  });
  // The key comes half a second into the message, but its letter appears about two seconds after
  // the message began, when the prompt is back.
  script().After(0.5).Key('c');
  script().When(Showing(21, 40, "C")).Call([&, this] {
    EXPECT_NEAR(hb->now() - shown_s, 2, 0.1);
    EXPECT_TRUE(Guessing("Bob")());
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

struct LeaveCase {
  const char* name;
  bool lost;  // F10 in the wait before the stone; else in the wait for the next game
};

class LeaveTest : public GuessTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, FTenInTheWaitsAfterAGameLeavesForTheMenuAtOnce) {
  const bool lost = GetParam().lost;
  Play("ox");
  // A to J are ten letters that OX lacks, so they lose the game; O and X win it.
  Guess(lost ? "abcdefghij" : "ox");
  double pressed_s = -1;
  // One second in leaves about two of the loss wait still to run, so the 0.2 s limit below holds
  // only if F10 cuts that wait short.
  script().When(lost ? Lost() : Won()).After(1).Call([&, this] { pressed_s = hb->now(); });
  script().Extended(platform::scan::kF10);
  EXPECT_TRUE(LeftForTheMenu(RunGame()));
  EXPECT_LT(hb->now() - pressed_s, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Waits, LeaveTest,
                         ::testing::Values(LeaveCase{"BeforeTheStone", true},
                                           LeaveCase{"ForTheNextGame", false}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GuessTest, AfterTheWinAClickStartsTheNextGameOnceTheButtonIsUp) {
  Play("ox");
  Guess("ox");
  script().When(Won()).After(0.1).Move(300, 300).Press();
  // With the button still down the win stays up; the question comes after the release.
  script().After(0.5).Call([this] { EXPECT_TRUE(Won()()); });
  script().Release();
  script().After(0.2).Call([this] { EXPECT_TRUE(AskingSource()()); });
  Answer('e');
  EXPECT_TRUE(LeftForTheMenu(RunGame()));
}

struct NameCase {
  int length;
  int name_row, name_col, prompt_row, prompt_col;
};

class PromptTest : public GuessTest, public ::testing::WithParamInterface<NameCase> {};

// The prompt is 19 cells long and a row ends at column 80. After 12 letters from column 50 it
// starts at 62 and ends at 80; after 13 it would end at 81, so it moves to row 19. A name of 31
// letters still ends at 80; one of 32 moves down itself, and the prompt follows it at column 33.
TEST_P(PromptTest, ALongNamePushesThePromptOrItselfToTheNextRow) {
  const NameCase& c = GetParam();
  const std::string name(static_cast<size_t>(c.length), 'q');
  GiveName(name);
  TypeWord("a");
  script().When(Showing(c.prompt_row, c.prompt_col, std::string(kGuessPrompt))).Call([&, this] {
    EXPECT_EQ(Cells(c.name_row, c.name_col, c.length), name);
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

INSTANTIATE_TEST_SUITE_P(Lengths, PromptTest,
                         ::testing::Values(NameCase{12, 18, 50, 18, 62},
                                           NameCase{13, 18, 50, 19, 1}, NameCase{31, 18, 50, 19, 1},
                                           NameCase{32, 19, 1, 19, 33}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                           // The length names the case, so two cases of the same length would
                           // clash.
                           return "Length" + std::to_string(info.param.length);
                         });

TEST_F(GuessTest, WithoutAMouseAWholeGameAndTheNextQuestionGoByKeys) {
  WithoutMouse();
  Play("ox");
  Guess("zo");
  script().When(Showing(21, 40, "O")).Call([this] {
    EXPECT_FALSE(Pointer().visible);
    // Nothing lights on the alphabet row.
    for (int l = 1; l <= 26; ++l) {
      // The two guessed letters are blank cells by now, where Colour gives 0.
      if (l == 'O' - '@' || l == 'Z' - '@') continue;
      EXPECT_EQ(Colour(2, LetterColumn(l)), kWhite) << l;
    }
  });
  Guess("x");
  script().When(Won()).After(0.1).Key(' ');
  Answer('e');
  EXPECT_TRUE(LeftForTheMenu(RunGame()));
}

}  // namespace
}  // namespace hangman_test
