// Guesses with the mouse on the alphabet row: which letter the pointer is over, the hover
// light, used letters, the letter M and the pointer after a guess.
#include <gtest/gtest.h>

#include <string>

#include "guessing/hangman_rules.h"
#include "tests/guessing/hangman_game.h"

namespace hangman_test {
namespace {

using hangman::LetterColumn;

// Drives the pointer along the alphabet row and checks which letter lights, which one a press
// takes and what a guess by key leaves behind. Play starts a game on the one-letter word Q, so
// other letters are misses that the head and body pixels count, while Q wins at once. Moves,
// presses and checks are queued with short waits so that the program can react between them, and
// Leave or RunGame then plays the queue. The row is read as text for used letters and by glyph
// colour for the light.
constexpr int kWhite = 15, kYellow = 14;
constexpr std::string_view kAlphabet = "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z";

class LetterTest : public HangmanGame {
 protected:
  // A game on "Q" for Bob, once the guess waits.
  void Play() {
    GiveName("Bob");
    TypeWord("q");
    script().When(Guessing("Bob"));
  }
  void Over(int letter_number) { script().After(0.05).Move(LetterX(letter_number), kLetterRowY); }
  void ClickOver(int letter_number) {
    script().After(0.05).Click(LetterX(letter_number), kLetterRowY);
  }
  // Gives 0 once the letter is used and its cell is blank, so a used letter reads as neither white
  // nor yellow.
  int LetterColour(int letter_number) const { return Colour(2, LetterColumn(letter_number)); }
  // The alphabet row with the given letters blanked.
  static std::string AlphabetWithout(std::string_view letters) {
    std::string row(kAlphabet);
    // Letter n sits at index 2(n - 1), with a blank between neighbours: C is at index 4, which is
    // column 18 on the screen.
    for (char c : letters) row[2 * (c - 'A')] = ' ';
    return row;
  }
  std::string Alphabet() const { return Cells(2, 14, static_cast<int>(kAlphabet.size())); }
  bool HeadDrawn() const { return Point(218, 108) == kWhite; }
  bool BodyDrawn() const { return Point(177, 135) == 7; }
};

struct EdgeCase {
  int x;
  char letter;
};

class LetterEdgeTest : public LetterTest, public ::testing::WithParamInterface<EdgeCase> {};

// Letter n has its centre at x = 16n + 92, and the expected edges fit (x - 92) / 16 rounded, with
// halves going to the even number. At 115 that is 1.44, so A; 116 gives 1.5 and 132 gives 2.5,
// both B; 133 gives 2.56, so C. In the same way 500 and 516 both give Z. Beyond the ends of the
// row, 20 and 630 take the first and the last letter.
TEST_P(LetterEdgeTest, AClickTakesTheLetterUnderThePointer) {
  const EdgeCase& c = GetParam();
  Play();
  script().After(0.05).Click(c.x, kLetterRowY);
  // No case uses Q, so the click is a miss and the game goes on with just that letter blanked.
  script().After(0.3).Call([&, this] { EXPECT_EQ(Alphabet(), AlphabetWithout({&c.letter, 1})); });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

INSTANTIATE_TEST_SUITE_P(Edges, LetterEdgeTest,
                         ::testing::Values(EdgeCase{101, 'A'}, EdgeCase{115, 'A'},
                                           EdgeCase{116, 'B'}, EdgeCase{132, 'B'},
                                           EdgeCase{133, 'C'}, EdgeCase{499, 'Y'},
                                           EdgeCase{500, 'Z'}, EdgeCase{516, 'Z'},
                                           EdgeCase{20, 'A'}, EdgeCase{630, 'Z'}),  // held in range
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                           return "X" + std::to_string(info.param.x);
                         });

TEST_F(LetterTest, TheLetterUnderThePointerLightsAndTurnsWhiteWhenThePointerLeaves) {
  Play();
  script().After(0.05).Call([this] {
    // The pointer came down from "(N)o" onto the caption row, over R.
    EXPECT_EQ(Pointer().y, kLetterRowY + 1);
    // The x of the "(N)o" label, 374, gives (374 - 92) / 16 = 17.6, which rounds to the 18th
    // letter.
    EXPECT_EQ(LetterColour(18), kYellow);
  });
  Over(3);
  script().After(0.05).Call([this] {
    EXPECT_EQ(LetterColour(3), kYellow);
    EXPECT_EQ(LetterColour(18), kWhite);
  });
  Over(4);
  script().After(0.05).Call([this] {
    EXPECT_EQ(LetterColour(3), kWhite);
    EXPECT_EQ(LetterColour(4), kYellow);
    EXPECT_EQ(LetterColour(13), kWhite);
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

TEST_F(LetterTest, AUsedLetterNeverLightsAndAPressOverItDoesNothing) {
  Play();
  // The pointer rests on D while C is guessed by key, so the later move onto C meets a letter
  // already used.
  Over(4);
  Guess("c");  // a miss
  script().When([this] { return HeadDrawn(); });
  Over(3);
  script().After(0.05).Call([this] {
    EXPECT_EQ(LetterColour(3), 0);  // a blank
    for (int l = 1; l <= 26; ++l) EXPECT_NE(LetterColour(l), kYellow) << l;
  });
  // Held for half a second, then let go: neither the press nor the release may count as a guess of
  // C, so no beep and no second miss follow.
  script().Press();
  script().After(0.5).Release();
  script().After(0.5).Call([this] {
    EXPECT_EQ(Beeps(), 0);
    EXPECT_FALSE(BodyDrawn());
    EXPECT_TRUE(Guessing("Bob")());
    EXPECT_EQ(Alphabet(), AlphabetWithout("C"));
  });
  // A click on the unused E is taken at once, so the ignored press has not upset the waiting
  // guess.
  ClickOver(5);
  script().After(0.3).Call([this] {
    EXPECT_EQ(Alphabet(), AlphabetWithout("CE"));
    EXPECT_TRUE(BodyDrawn());
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

TEST_F(LetterTest, APressOverMTakesItEvenWhenUsedUntilAnotherLetterHasLit) {
  Play();
  Over(13);
  Guess("m");  // M under the pointer, taken by its key
  script().When([this] { return HeadDrawn(); });
  // The next guess starts from M: the pointer has not moved, so M still counts as lit.
  script().After(0.05).Press();
  script().After(0.05).Release();
  // A press over another used letter is ignored, but this one goes through as a guess of M and is
  // answered like a repeated key: one beep, the message and no miss.
  script().When(Showing(18, 50, "        Used            ")).Call([this] {
    EXPECT_EQ(Beeps(), 1);
    EXPECT_FALSE(BodyDrawn());
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

TEST_F(LetterTest, ALetterLitWhileAKeyGuessedStaysYellowUntilThePointerLeavesIt) {
  Play();
  Over(13);
  Guess("x");
  script().When([this] { return HeadDrawn(); }).After(0.05).Call([this] {
    EXPECT_EQ(LetterColour(13), kYellow);
  });
  Over(24);  // over X, now used: M turns white and nothing lights
  script().After(0.05).Call([this] {
    EXPECT_EQ(LetterColour(13), kWhite);
    for (int l = 1; l <= 26; ++l) EXPECT_NE(LetterColour(l), kYellow) << l;
  });
  // An unused letter lights again, so neither the guess by key nor the used X has stopped the
  // hover light.
  Over(3);
  script().After(0.05).Call([this] { EXPECT_EQ(LetterColour(3), kYellow); });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

struct EndCase {
  const char* name;
  bool by_click;
};

class PointerAfterGuessTest : public LetterTest, public ::testing::WithParamInterface<EndCase> {};

// Q is the whole word, so one guess by either means wins, and the pointer is looked at as soon as
// the win shows.
TEST_P(PointerAfterGuessTest, AClickHidesThePointerAndAKeyLeavesItShown) {
  const bool by_click = GetParam().by_click;
  Play();
  if (by_click) {
    ClickOver(17);
  } else {
    Guess("q");
  }
  script().When(Won()).Call([&, this] {
    EXPECT_EQ(Pointer().visible, !by_click);
    // The letter is gone from the row either way.
    EXPECT_EQ(Alphabet(), AlphabetWithout("Q"));
  });
  // The space ends the wait after the win and brings up the next game's question, which E then
  // answers.
  script().After(0.05).Key(' ');
  Answer('e');
  EXPECT_TRUE(LeftForTheMenu(RunGame()));
}

INSTANTIATE_TEST_SUITE_P(Guesses, PointerAfterGuessTest,
                         ::testing::Values(EndCase{"Click", true}, EndCase{"Key", false}),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                           return std::string(info.param.name);
                         });

// A digit, Enter and an extended key give one beep each, three in all; no letter is taken, so no
// miss is drawn and the row stays whole.
TEST_F(LetterTest, KeysThatAreNoLetterBeepAndCountForNothing) {
  Play();
  script().After(0.05).Key('5').Key('\r').Extended(platform::scan::kF1);
  script().After(1).Call([this] {
    EXPECT_EQ(Beeps(), 3);
    EXPECT_FALSE(HeadDrawn());
    EXPECT_EQ(Alphabet(), std::string(kAlphabet));
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

}  // namespace
}  // namespace hangman_test
