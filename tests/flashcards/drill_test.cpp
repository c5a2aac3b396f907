/*
 * Runs whole drills from menu choice 3 to the closing screen and compares what was asked and shown
 * with the cards in the file. A test writes a .FCD file, queues the dialogue before the first card
 * with StartDrill or by hand, sets hooks on the DrillPlayer and calls RunDrill, where the player
 * takes over card by card. The player's record and the copies made at the closing screen are
 * checked afterwards. Where the order of the cards matters, ReplayDrill works it out from
 * kDrillSeed. The last test calls ScoreLine directly, without a drill.
 */
#include "flashcards/drill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/flashcards/drill_player.h"
#include "tests/flashcards/flash_fixture.h"

namespace {

using flash_test::DrillPlayer;
using flash_test::Lines;
using flash_test::Padded;
using platform::RunResult;

// The drill starts at 12:00:10.3, once the title's 3 seconds are over: hours 12 x seconds 10.
constexpr double kDrillSeed = 12 * 10;

// BothWays turns these pairs round within a single map, so a word may occur only once across both
// sides.
const std::map<std::string, std::string> kSpanish = {
    {"HOLA", "HELLO"}, {"GATO", "CAT"},  {"PERRO", "DOG"},  {"CASA", "HOUSE"},
    {"SOL", "SUN"},    {"LUNA", "MOON"}, {"AGUA", "WATER"},
};

// Card k of the file is words[k - 1]. A word missing from kSpanish makes at() throw, and an empty
// list gives a file with titles and end line but no cards.
std::string SpanishFile(const std::vector<std::string>& words) {
  std::vector<std::string> lines = {"Spanish,English"};
  for (const std::string& w : words) lines.push_back(w + "," + kSpanish.at(w));
  lines.push_back("*END,*END");
  return Lines(lines);
}

// The 30 rows of a screen read back whole.
std::vector<std::string> RowsOf(const std::string& screen) {
  std::vector<std::string> rows;
  // A row takes 81 characters, 80 cells and a separator that the substring leaves out.
  for (size_t at = 0; at < screen.size(); at += 81) rows.push_back(screen.substr(at, 80));
  return rows;
}

// Hooks must be set before RunDrill. It takes player.at_end for itself, so a test that wants a
// look at the closing screen sets on_closing instead.
class DrillTest : public flash_test::FlashMachine {
 public:
  // The answers both ways round.
  static std::map<std::string, std::string> BothWays() {
    std::map<std::string, std::string> all = kSpanish;
    for (const auto& [q, a] : kSpanish) all[a] = q;
    return all;
  }

  DrillPlayer player{*this, BothWays()};
  std::string closing_screen;
  std::vector<int> closing_colours;
  std::function<void()> on_closing;  // a look at the closing screen
  bool menu_again = false;

  // Menu choice 3, the file's name and (unless empty) the answer to the side question.
  void StartDrill(const std::string& name, const std::string& side = "1") {
    Choose('3');
    Answer("FILE ? ", name);
    if (!side.empty()) Answer("2 = English) ? ", side);
  }

  // The closing screen is read, its key pressed, and F10 leaves from the menu.
  void LeaveAtTheEnd() {
    // The last steps are queued from inside the callback because only the program decides when the
    // drill is over. The screen is copied before the blank key goes out, as the menu then replaces
    // it.
    player.at_end = [this] {
      if (on_closing) on_closing();
      closing_screen = machine->text().ReadScreen();
      // Row 4, column 34 is the first letter of END OF DRILL, which the tests find in rows[3] at
      // offset 33.
      closing_colours = CellColours(4, 34);
      script().Key(' ');
      script().When([this] { return MenuWaits(); }).Call([this] { menu_again = true; });
      PressF10();
      script().Key('x');
    };
  }

  RunResult RunDrill() {
    LeaveAtTheEnd();
    script().When([this] { return Asks("FILE ? "); });
    player.Start();
    RunResult r = RunFlash();
    EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted) << r.message;
    EXPECT_TRUE(menu_again) << "the menu after the closing screen";
    return r;
  }

  std::vector<int> AskedCards() const {
    std::vector<int> cards;
    for (const DrillPlayer::Asked& a : player.asked) cards.push_back(a.card);
    return cards;
  }
  int Beeps() const { return kzo_test::Beeps(*hb); }
};

TEST_F(DrillTest, OneCardIsAskedOnceAndFivePicksThatHitItEndThePicking) {
  dir.Write("CARDS.FCD", SpanishFile({"HOLA"}));
  StartDrill("cards");
  RunDrill();
  EXPECT_EQ(AskedCards(), std::vector<int>{1});
  // Every draw the drill took: the sixth pick of card 1 ends the picks (5 > 2 x 2).
  const flash_test::DrillReplay replay = flash_test::ReplayDrill(kDrillSeed, 1);
  // A fresh generator is advanced by the replay's number of draws, and its next value must then be
  // the drill's next value too. Rejected draws count as well: with one card a draw is multiplied
  // by 2, and only products between 0.5 and 1.5 round to card 1, while 0.5 itself goes to 0 and
  // 1.5 to 2.
  platform::Random after;
  after.Seed(kDrillSeed);
  for (int i = 0; i < replay.draws; ++i) after.Next();
  EXPECT_EQ(machine->random().Next(), after.Next());
}

TEST_F(DrillTest, SevenCardsAreEachAskedOnceInTheOrderOfTheSeed) {
  dir.Write("CARDS.FCD", SpanishFile({"HOLA", "GATO", "PERRO", "CASA", "SOL", "LUNA", "AGUA"}));
  StartDrill("cards");
  RunDrill();
  EXPECT_EQ(AskedCards(), flash_test::ReplayDrill(kDrillSeed, 7).order);
  const std::vector<std::string> file_order = {"HOLA", "GATO", "PERRO", "CASA",
                                               "SOL",  "LUNA", "AGUA"};
  for (const DrillPlayer::Asked& a : player.asked) {
    EXPECT_EQ(a.question, file_order[a.card - 1]);
    EXPECT_EQ(a.title, "Spanish");
  }
  EXPECT_NE(closing_screen.find("Words =   7                 Correct =   7                 "
                                "Score = 100%"),
            std::string::npos);
}

TEST_F(DrillTest, TheCardsThePicksMissAreSweptInFileOrderSoEveryCardIsAskedOnce) {
  constexpr int kCards = 40;
  std::vector<std::string> lines = {"Spanish,English"};
  player.answers.clear();
  for (int k = 1; k <= kCards; ++k) {
    lines.push_back("Q" + std::to_string(k) + ",A" + std::to_string(k));
    player.answers["Q" + std::to_string(k)] = "A" + std::to_string(k);
  }
  lines.push_back("*END,*END");
  dir.Write("CARDS.FCD", Lines(lines));
  StartDrill("cards");
  RunDrill();
  const flash_test::DrillReplay replay = flash_test::ReplayDrill(kDrillSeed, kCards);
  // The seed leaves several cards to the sweep.
  ASSERT_LT(replay.picked, kCards - 2) << replay.picked;
  const std::vector<int> asked = AskedCards();
  EXPECT_EQ(asked, replay.order);
  // A check that does not lean on the replay: the sorted numbers must run 1, 2 and so on to 40, so
  // a missed card would shift the rest and fail.
  std::vector<int> each = asked;
  std::sort(each.begin(), each.end());
  for (int k = 1; k <= kCards; ++k) EXPECT_EQ(each.at(k - 1), k);
  // The first replay.picked entries come in the order of the draws; from there on the numbers must
  // rise.
  EXPECT_TRUE(std::is_sorted(asked.begin() + replay.picked, asked.end()));
  for (const DrillPlayer::Asked& a : player.asked)
    EXPECT_EQ(a.question, "Q" + std::to_string(a.card));
}

TEST_F(DrillTest, TheCardShowsTitleQuestionSideCardNumberAndPromptInTheFramedBox) {
  dir.Write("CARDS.FCD", SpanishFile({"HOLA"}));
  std::vector<std::string> texts;
  std::vector<std::vector<int>> colours;
  std::vector<int> pixels;
  player.at_card = [&] {
    texts = {Cells(2, 26, 31), Cells(8, 14, 9),   Cells(16, 37, 6),
             Cells(23, 59, 8), Cells(25, 32, 14), Row(27)};
    colours = {CellColours(2, 26), CellColours(8, 15), CellColours(16, 38), CellColours(23, 59),
               CellColours(25, 32)};
    // The points lie on the corners of both rectangles and one pixel beyond, so an edge that is
    // off by one fails. For example (540,380) must be 1 and (541,380) must be 9.
    const platform::Frame& f = machine->screen().frame();
    for (auto [x, y] : {std::pair{71, 72},
                        {72, 71},
                        {72, 72},
                        {99, 99},
                        {568, 406},
                        {569, 406},
                        {568, 407},
                        {100, 100},
                        {540, 380},
                        {541, 380},
                        {540, 381}})
      pixels.push_back(f.At(x, y));
  };
  StartDrill("cards");
  RunDrill();
  // This cell stands on both sides of the title and the question. DrillPlayer's Printed turns it
  // into a blank and trims it, so it does not appear in player.asked.
  const std::string block = "\xDB";
  EXPECT_EQ(texts, (std::vector<std::string>{"F L A S H C A R D     D R I L L",
                                             block + "Spanish" + block, block + "HOLA" + block,
                                             "Card   1", "YOUR ANSWER ? ", std::string(80, ' ')}));
  // White but for the prompt; no score before the first answer.
  EXPECT_EQ(colours, (std::vector<std::vector<int>>{{15}, {15}, {15}, {15}, {14}}));
  // The frame (72,72)-(568,406) in light blue, the card box (100,100)-(540,380) in blue.
  EXPECT_EQ(pixels, (std::vector<int>{0, 0, 9, 9, 9, 0, 0, 1, 1, 9, 9}));
}

TEST_F(DrillTest, TheScoreLineFollowsEveryAnswerTwoRightOfThreeShowing67) {
  dir.Write("CARDS.FCD", SpanishFile({"HOLA", "GATO", "PERRO"}));
  std::vector<std::string> score_rows;
  // The player records a card before it calls typed, so a size of 2 means that the second card is
  // being answered.
  player.typed = [this](const std::string& question, int) {
    return player.asked.size() == 2 ? std::string("wrong") : BothWays()[question];
  };
  // at_card runs before the answer, so a row shows the score of the cards before it: blank, then 1
  // of 1, then 1 of 2. The third answer's 2 of 3, 66.7 rounded to 67, is seen only on the closing
  // screen.
  player.at_card = [&] { score_rows.push_back(Row(27)); };
  StartDrill("cards");
  RunDrill();
  EXPECT_EQ(score_rows,
            (std::vector<std::string>{
                std::string(80, ' '),
                Padded("  Words =   1                 Correct =   1                 Score = 100%"),
                Padded("  Words =   2                 Correct =   1                 Score =  50%"),
            }));
  EXPECT_NE(closing_screen.find("  Words =   3                 Correct =   2                 "
                                "Score =  67%  "),
            std::string::npos);
}

TEST_F(DrillTest, EndTypedWithBlanksInLowerCaseEndsTheDrillInYellowWithTheScoreUnchanged) {
  dir.Write("CARDS.FCD", SpanishFile({"HOLA", "GATO"}));
  player.typed = [this](const std::string& question, int) {
    return player.asked.size() == 1 ? BothWays()[question] : std::string(" *end ");
  };
  StartDrill("cards");
  RunDrill();
  // The second card was asked but counts neither as a word nor as an error, so the closing line
  // still says 1 of 1.
  EXPECT_EQ(player.asked.size(), 2u);
  EXPECT_EQ(Beeps(), 3);
  // The typed end word gives the heading colour 14; the drills that run out of cards expect 15.
  EXPECT_EQ(closing_colours, std::vector<int>{14});
  const std::vector<std::string> rows = RowsOf(closing_screen);
  EXPECT_EQ(rows[3].substr(33, 12), "END OF DRILL");
  EXPECT_EQ(rows[24], Padded(std::string(26, ' ') + "PRESS ANY KEY TO CONTINUE"));
  EXPECT_EQ(rows[25], Padded(""));
  EXPECT_EQ(rows[26],
            Padded("  Words =   1                 Correct =   1                 Score = 100%"));
}

TEST_F(DrillTest, AfterARevealedCardTheClosingScreenIsWhiteWithThreeBeeps) {
  dir.Write("CARDS.FCD", SpanishFile({"HOLA"}));
  StartDrill("cards");
  RunDrill();
  EXPECT_EQ(closing_colours, std::vector<int>{15});
  EXPECT_EQ(Beeps(), 3);
  const std::vector<std::string> rows = RowsOf(closing_screen);
  EXPECT_EQ(rows[3].substr(33, 12), "END OF DRILL");
  EXPECT_EQ(rows[24], Padded(std::string(26, ' ') + "PRESS ANY KEY TO CONTINUE"));
  EXPECT_EQ(rows[25], Padded(""));
}

TEST_F(DrillTest, ASetOfNoCardsShowsOnlyTheClosingScreen) {
  dir.Write("CARDS.FCD", SpanishFile({}));
  StartDrill("cards");
  RunDrill();
  EXPECT_TRUE(player.asked.empty());
  EXPECT_EQ(closing_colours, std::vector<int>{15});
  EXPECT_EQ(Beeps(), 3);
}

TEST_F(DrillTest, SideTwoAsksTheSecondSideUnderItsTitleAndRevealsTheFirstSidesTitle) {
  dir.Write("CARDS.FCD", SpanishFile({"HOLA"}));
  std::string revealed_title;
  // The revealed side is still in the box when the closing screen waits, so its title can be read
  // here.
  on_closing = [&] { revealed_title = Cells(8, 15, 7); };
  StartDrill("cards", "2");
  RunDrill();
  ASSERT_EQ(player.asked.size(), 1u);
  EXPECT_EQ(player.asked[0].question, "HELLO");
  EXPECT_EQ(player.asked[0].title, "English");
  EXPECT_EQ(revealed_title, "Spanish");
}

TEST_F(DrillTest, MathIsDrilledOnItsFirstSideWithoutTheSideQuestion) {
  dir.Write("MATH.FCD", Lines({"PROBLEM,ANSWER", "7+3,10", "*END,*END"}));
  // The Spanish pairs have no entry for the sum, and without one the player would type an empty
  // line.
  player.answers = {{"7+3", "10"}};
  StartDrill("math", "");
  RunDrill();
  ASSERT_EQ(player.asked.size(), 1u);
  EXPECT_EQ(player.asked[0].question, "7+3");
  EXPECT_EQ(player.asked[0].title, "PROBLEM");
  EXPECT_FALSE(closing_screen.find("WHICH SIDE") != std::string::npos);
}

TEST_F(DrillTest, AMissingAndABadNameAreRefusedAndTheNameAskedAgainOnTheNextRow) {
  dir.Write("CARDS.FCD", SpanishFile({"HOLA"}));
  std::vector<std::string> rows;
  Choose('3');
  Answer("FILE ? ", "nope");
  Answer("FILE ? ", "a.b");
  // CARDS.FCD is in the directory, so a program that dropped the path in front would wrongly open
  // it.
  Answer("FILE ? ", "../cards");
  script().When([this] { return Asks("FILE ? "); }).Call([&] {
    for (int row = 15; row <= 22; ++row) rows.push_back(Row(row));
  });
  script().Line("cards");
  Answer("2 = English) ? ", "1");
  RunDrill();
  EXPECT_EQ(rows, (std::vector<std::string>{
                      Padded("     ENTER THE NAME OF THE FLASHCARD FILE ? nope"),
                      Padded("     FILE NOPE DOES NOT EXIST - TRY AGAIN!"),
                      Padded("     ENTER THE NAME OF THE FLASHCARD FILE ? a.b"),
                      Padded("     FILE A.B DOES NOT EXIST - TRY AGAIN!"),
                      Padded("     ENTER THE NAME OF THE FLASHCARD FILE ? ../cards"),
                      Padded("     FILE ../CARDS DOES NOT EXIST - TRY AGAIN!"),
                      Padded("     ENTER THE NAME OF THE FLASHCARD FILE ? "),
                      Padded(""),
                  }));
  EXPECT_EQ(Beeps(), 3 + 3);
  EXPECT_EQ(player.asked.size(), 1u);
}

TEST_F(DrillTest, ASideOtherThanOneOrTwoIsRefusedAndAskedAgain) {
  dir.Write("CARDS.FCD", SpanishFile({"HOLA"}));
  std::vector<std::string> rows;
  Choose('3');
  Answer("FILE ? ", "cards");
  // 99999 is more than a 16-bit integer holds and must get the same refusal as 3 and x.
  for (const char* side : {"3", "x", "99999"}) Answer("2 = English) ? ", side);
  script().When([this] { return Asks("2 = English) ? "); }).Call([&] {
    for (int row = 16; row <= 23; ++row) rows.push_back(Row(row));
  });
  script().Line("2");
  RunDrill();
  const std::string question = "     WHICH SIDE (1 = Spanish, 2 = English) ? ";
  const std::string refused = "     **********  INVALID RESPONSE 1 OR 2!  **********";
  EXPECT_EQ(rows,
            (std::vector<std::string>{
                Padded(question + "3"), Padded(refused), Padded(question + "x"), Padded(refused),
                Padded(question + "99999"), Padded(refused), Padded(question), Padded("")}));
  EXPECT_EQ(Beeps(), 3 + 3);
  ASSERT_EQ(player.asked.size(), 1u);
  EXPECT_EQ(player.asked[0].question, "HELLO");
}

TEST_F(DrillTest, ANameOrATitleThatDoesNotFitInTheRestOfTheRowStartsTheNextRow) {
  const std::string title1 = "Spanish as it is spoken in Spain";
  const std::string title2 = "English as it is spoken in England";
  dir.Write("CARDS.FCD", Lines({title1 + "," + title2, "HOLA,HELLO", "*END,*END"}));
  const std::string long_name = "cards of the spanish words that were learnt last week";
  std::vector<std::string> rows;
  Choose('3');
  Answer("FILE ? ", long_name);
  Answer("FILE ? ", "cards");
  // The long name has 53 characters. Behind the 44 columns of the name question it runs on into
  // row 16, so the refusal starts on row 17. There 10 + 53 columns leave no room for the 28 of the
  // tail, which goes to row 18 with its leading blank. In the side question 59 columns precede the
  // second title, whose 34 do not fit either.
  script().When([&] { return Asks(title2 + ") ? "); }).Call([&] {
    for (int row = 17; row <= 21; ++row) rows.push_back(Row(row));
  });
  script().Line("1");
  RunDrill();
  EXPECT_EQ(rows, (std::vector<std::string>{
                      Padded("     FILE CARDS OF THE SPANISH WORDS THAT WERE LEARNT LAST WEEK"),
                      Padded(" DOES NOT EXIST - TRY AGAIN!"),
                      Padded("     ENTER THE NAME OF THE FLASHCARD FILE ? cards"),
                      Padded("     WHICH SIDE (1 = " + title1 + ", 2 = "),
                      Padded(title2 + ") ? "),
                  }));
  ASSERT_EQ(player.asked.size(), 1u);
  EXPECT_EQ(player.asked[0].question, "HOLA");
}

TEST_F(DrillTest, AFileThatEndsBeforeItsEndLineDrillsTheCardsReadSoFar) {
  // PERRO has no second side when the file runs out, so that half-read card is dropped and the two
  // whole ones remain.
  dir.Write("CARDS.FCD", Lines({"Spanish,English", "HOLA,HELLO", "GATO,CAT", "PERRO"}));
  StartDrill("cards");
  RunDrill();
  std::vector<std::string> questions;
  for (const DrillPlayer::Asked& a : player.asked) questions.push_back(a.question);
  std::sort(questions.begin(), questions.end());
  EXPECT_EQ(questions, (std::vector<std::string>{"GATO", "HOLA"}));
}

TEST_F(DrillTest, AWrongAnswerBeepsShowsTheAnswerAndWaitsForAKey) {
  dir.Write("CARDS.FCD", SpanishFile({"HOLA"}));
  // The player sees that ADIOS is not HELLO and queues a blank for the SORRY line, which the drill
  // needs before it goes on.
  player.typed = [](const std::string&, int) { return std::string("adios"); };
  std::string sorry_row;
  bool answer_shown = false;
  on_closing = [&] {
    sorry_row = Row(29);
    // HELLO centred on row 18, its cells' bottom pixel row drawn over by the wipe.
    answer_shown = CellsShow(18, 38, "HELLO", 15, 15);
  };
  StartDrill("cards");
  RunDrill();
  EXPECT_EQ(sorry_row,
            Padded("      *** SORRY! THAT'S NOT RIGHT!!!!   -   PRESS ANY KEY TO CONTINUE ***"));
  EXPECT_TRUE(answer_shown);
  EXPECT_NE(closing_screen.find("Words =   1                 Correct =   0                 "
                                "Score =   0%"),
            std::string::npos);
  EXPECT_EQ(Beeps(), 1 + 3);
}

// The expected column is 40 less half the length, halves rounded to even, and at least 1. Length 5
// gives 2.5, rounded to 2, so column 38; length 7 gives 3.5, rounded to 4, so column 36; length 79
// gives 0, which is raised to 1.
struct Centring {
  int length;  // of the question side
  int column;  // where it starts on row 16
};

class CentringTest : public DrillTest, public ::testing::WithParamInterface<Centring> {};

TEST_P(CentringTest, TheQuestionIsCentredHalvesToEvenAndStartsInColumnOneWhenTooLong) {
  const Centring& c = GetParam();
  const std::string side(c.length, 'Q');
  dir.Write("CARDS.FCD", Lines({"Spanish,English", side + ",A", "*END,*END"}));
  std::string shown, before;
  player.typed = [](const std::string&, int) { return std::string("*end"); };
  player.at_card = [&] {
    shown = Cells(16, c.column, c.length);  // runs on into row 17 past column 80
    // In column 1 there is no cell to the left, so before stays empty and the last check holds by
    // itself.
    if (c.column > 1) before = Cells(16, c.column - 1, 1);
  };
  StartDrill("cards");
  RunDrill();
  EXPECT_EQ(shown, side);
  EXPECT_NE(before, "Q");
}

INSTANTIATE_TEST_SUITE_P(Lengths, CentringTest,
                         ::testing::Values(Centring{4, 38}, Centring{5, 38}, Centring{7, 36},
                                           Centring{78, 1}, Centring{79, 1}, Centring{90, 1}));

TEST(ScoreLineTest, WordsCorrectAndTheScoreRoundedHalvesToEven) {
  struct Case {
    int words, correct;
    const char* numbers;  // columns 11-13, 41-43 and 69-72
  };
  // The three number fields are joined without gaps, so a full score runs straight on from the
  // correct count. 1 of 8 is 12.5 and goes down to 12, while 7 of 8 is 87.5 and goes up to 88;
  // rounding halves up would give 13 for the first.
  for (const Case& c :
       {Case{1, 1, "  1  1100%"}, Case{3, 2, "  3  2 67%"}, Case{1, 0, "  1  0  0%"},
        Case{8, 1, "  8  1 12%"}, Case{8, 7, "  8  7 88%"}, Case{100, 99, "100 99 99%"}}) {
    const std::string line = flashcards::ScoreLine(c.words, c.correct);
    ASSERT_EQ(line.size(), 74u);
    EXPECT_EQ(line.substr(0, 10), "  Words = ");
    EXPECT_EQ(line.substr(30, 10), "Correct = ");
    EXPECT_EQ(line.substr(60, 8), "Score = ");
    EXPECT_EQ(line.substr(10, 3) + line.substr(40, 3) + line.substr(68, 4), c.numbers)
        << c.words << " " << c.correct;
  }
}

}  // namespace
