// The mystery word: typed unseen by a second player, or drawn from the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/guessing/hangman_game.h"

namespace hangman_test {
namespace {

// Names the screens that a typed word passes through. The row is a parameter because a refused
// count moves the following prompts two rows down.
class WordTest : public HangmanGame {
 protected:
  // The count's line on `row` waits.
  std::function<bool()> CountAskedOn(int row) const {
    return Showing(row, 1, std::string(kCountPrompt));
  }
  std::function<bool()> EntryOn(int row) const {
    return Showing(row, 1, std::string(kEntryMessage));
  }
  static std::string Blanks(int letters) {
    std::string row;
    for (int i = 0; i < letters; ++i) row += "_ ";
    return row;
  }
  // Row 22 from column 45, without the blanks at its end.
  std::string LossText() const {
    std::string text = Cells(22, 45, 36);
    // When all the cells are blank nothing is found, and npos + 1 wraps to 0, so the whole text is
    // erased and the result is empty.
    return text.erase(text.find_last_not_of(' ') + 1);
  }
};

struct CountCase {
  const char* name;
  const char* typed;
  const char* message;  // on row 9, under the line
};

class CountTest : public WordTest, public ::testing::WithParamInterface<CountCase> {};

// The rows follow from one refusal: prompt on 8, message on 9, prompt again on 10, and the hidden
// entry on 11 once 3 is accepted. An empty line counts as zero, while letters are refused by the
// line input itself.
TEST_P(CountTest, ACountOutsideOneToFifteenIsRefusedAndAskedAgain) {
  const CountCase& c = GetParam();
  GiveName("Bob");
  Answer('y');
  script().When(CountAskedOn(8)).Line(c.typed);
  script().When(CountAskedOn(10)).Call([&, this] {
    EXPECT_EQ(Row(9), c.message + std::string(80 - std::string(c.message).size(), ' '));
  });
  script().Line("3");
  script().When(EntryOn(11)).Type("abc");
  // Three letters take six cells. The two blanks after them show that there is no fourth position.
  script().When(GameScreenUp()).Call([this] { EXPECT_EQ(Cells(21, 40, 8), Blanks(3) + "  "); });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
  EXPECT_EQ(Beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountTest,
    ::testing::Values(CountCase{"Sixteen", "16", "Too many letters-Maximum = 15!"},
                      CountCase{"Zero", "0", "Too few letters-Minimum = 1!"},
                      CountCase{"MinusOne", "-1", "Too few letters-Minimum = 1!"},
                      CountCase{"Empty", "", "Too few letters-Minimum = 1!"},
                      CountCase{"NoNumber", "abc", "Redo from start"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(WordTest, FifteenLettersAreTakenWithADotEachAndShowFifteenBlanks) {
  GiveName("Bob");
  Answer('y');
  script().When(CountAskedOn(8)).Line("15");
  // The entry ends by itself at the last letter, without Enter. So the typing stops at fourteen,
  // where the dots can still be read: they start in column 49, and the fourteenth is in 62.
  script().When(EntryOn(9)).Type("abcdefghijklmn");
  script().When(Showing(9, 62, ".")).Call([this] {
    EXPECT_EQ(Cells(9, 49, 15), std::string(14, '.') + " ");
  });
  script().Key('o');
  script().When(GameScreenUp()).Call([this] {
    EXPECT_EQ(Cells(21, 40, 30), Blanks(15));
    // Position 15 is in column 40 + 2 x 14 = 68.
    EXPECT_EQ(Cells(21, 68, 1), "_");
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

TEST_F(WordTest, TheHiddenEntryBeepsAtEveryKeyThatIsNoLetterAndShowsNoLetterTyped) {
  GiveName("Bob");
  Answer('y');
  script().When(CountAskedOn(8)).Line("4");
  // Enter, Backspace, the space bar, a digit and an arrow key: five keys that are no letters, one
  // beep each. None of them ends the entry or removes anything.
  script().When(EntryOn(9)).Key('\r').Key(8).Key(' ').Key('5').Extended(platform::scan::kLeft);
  script().When([this] { return Beeps() == 5; }).Type("jzq");
  script().When(Showing(9, 49, "...")).Call([this] {
    EXPECT_EQ(Cells(9, 49, 4), "... ");
    // These four letters occur in no other text on this screen, in either case, so finding one
    // would mean that the entry gave it away.
    const std::string screen = machine->text().ReadScreen();
    for (char c : std::string("JZQXjzqx"))
      EXPECT_EQ(screen.find(c), std::string::npos) << c << " on the screen";
  });
  // The fourth letter completes the word and takes the screen away, so it is held back until the
  // dots have been checked.
  script().Key('x');
  script().When(GameScreenUp()).Call([this] { EXPECT_EQ(Cells(21, 40, 8), Blanks(4)); });
  Guess(Misses("JZQX"));
  // Lower-case keys gave upper-case letters.
  script().When(StoneDrawn()).Call([this] { EXPECT_EQ(LossText(), "Sorry--The WORD was JZQX"); });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
  // The count has not grown, so neither the letters of the entry nor the wrong guesses beep.
  EXPECT_EQ(Beeps(), 5);
}

TEST_F(WordTest, FTenInTheHiddenEntryLeavesOnlyAfterTheNextKey) {
  GiveName("Bob");
  Answer('y');
  script().When(CountAskedOn(8)).Line("3");
  script().When(EntryOn(9)).Key('a').After(0.1).Extended(platform::scan::kF10);
  bool waited = false;
  script().After(1).Call([&, this] {
    waited = true;
    // One dot for the a, and F10 has added neither a dot nor an end. The b that follows would be
    // the second letter of three, so the program leaves with the word unfinished.
    EXPECT_EQ(Cells(9, 49, 2), ". ");
  });
  script().Key('b');
  EXPECT_TRUE(LeftForTheMenu(RunGame()));
  EXPECT_TRUE(waited);
}

// The word the program draws is the list's slot int(u x 137) + 1, u the random generator's next
// real after the seed that the clock's reading at the start gives.
class ListDrawTest : public WordTest, public ::testing::WithParamInterface<double> {};

TEST_P(ListDrawTest, EachGameDrawsTheNextSlotFromTheSeededGenerator) {
  platform::HeadlessOptions options;
  options.start_seconds = GetParam();
  StartWith(options);
  // Three words from one seed, in the order of the draws. The games below must use them up one
  // after another, so a generator seeded anew for each game would show here.
  const std::vector<std::string> words = ListWords(options.start_seconds, 3);

  GiveName("Bob");
  for (const std::string& word : words) {
    Answer('n');
    script().When(GameScreenUp()).Call([this, word] {
      // A word of n letters fills 2n cells, and the two blanks after it fix its length. The
      // letters themselves come to light in the loss message.
      EXPECT_EQ(Cells(21, 40, 2 * static_cast<int>(word.size()) + 2),
                Blanks(static_cast<int>(word.size())) + "  ");
    });
    Guess(Misses(word));
    script().When(StoneDrawn()).Call([this, word] {
      EXPECT_EQ(LossText(), "Sorry--The WORD was " + word);
    });
    script().Key(' ');
  }
  // The third game's closing key brings up a fourth question, which ends the run.
  Answer('e');
  EXPECT_TRUE(LeftForTheMenu(RunGame()));
}

// The times give different seeds, among them one 30.2 seconds before midnight and one 100 seconds
// after it.
INSTANTIATE_TEST_SUITE_P(StartTimes, ListDrawTest,
                         ::testing::Values(12 * 3600 + 7.3, 9 * 3600 + 0.5, 86400 - 30.2, 100.0));

}  // namespace
}  // namespace hangman_test
