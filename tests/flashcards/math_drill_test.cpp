/*
 * Checks MathProblem alone, first with chosen draws whose results can be worked out by hand, then
 * with a seeded generator for the spread of operands and operations. The later tests run the whole
 * program through menu choice 5, which asks for a count and a largest number, writes MATH.FCD and
 * drills it. Their fixture reads the answers back from that file once the first problem is on the
 * screen, so the drill can be answered without knowing the draws beforehand.
 */
#include "flashcards/math_drill.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "flashcards/flash_state.h"
#include "platform/random.h"
#include "tests/flashcards/drill_player.h"
#include "tests/flashcards/flash_fixture.h"

namespace {

using flash_test::DrillPlayer;
using flash_test::Lines;
using flash_test::Padded;
using platform::RunResult;

// Draws handed out in turn.
std::function<double()> Draws(std::vector<double> values) {
  // The function owns the values and its position in them. Asking for more draws than the test
  // supplied makes at() throw, so an unexpected extra draw fails the test.
  return [values = std::move(values), at = size_t{0}]() mutable { return values.at(at++); };
}

TEST(MathProblemTest, TheFourOperationsOfSevenAndThree) {
  struct Case {
    // Times 5 and rounded, this picks the operation: 0.2 gives 1 for +, 0.4 gives 2 for -, 0.6
    // gives 3 for X and 0.8 gives 4 for /.
    double operation_draw;
    const char* problem;
    const char* answer;
  };
  // With largest 10: 0.3 x 10 + 1 = 4 ... 0.6 gives 7 and 0.2 gives 3; the smaller comes second
  // whichever is drawn first. Operation draws x 5: 1 to 4.
  for (const Case& c : {Case{0.2, "7+3", "10"}, Case{0.4, "7-3", "4"}, Case{0.6, "7 X 3", "21"},
                        Case{0.8, "21 / 3", "7"}}) {
    for (const auto& operands : {std::vector<double>{0.6, 0.2}, std::vector<double>{0.2, 0.6}}) {
      flashcards::FlashcardSet set;
      // Card 5 shows that the problem goes to the card asked for. A division is made from the
      // product, 7 x 3 = 21, so its answer is a whole number.
      MathProblem(set, 5, 10, Draws({operands[0], operands[1], c.operation_draw}));
      EXPECT_EQ(set.side1[5], c.problem);
      EXPECT_EQ(set.side2[5], c.answer);
    }
  }
}

TEST(MathProblemTest, OperationDrawsOfZeroAndFiveAreDrawnAgain) {
  flashcards::FlashcardSet set;
  // 0.05 x 5 rounds to 0, 0.95 x 5 to 5, 0.5 x 5 = 2.5 to 2 (halves to even).
  MathProblem(set, 1, 10, Draws({0.6, 0.2, 0.05, 0.95, 0.5}));
  // Only the operation is drawn again: the operands are still 7 and 3 from the first two draws,
  // and the last draw picks the minus.
  EXPECT_EQ(set.side1[1], "7-3");
}

TEST(MathProblemTest, TheLargestProductIsExact) {
  flashcards::FlashcardSet set;
  const double top = 0.99999;  // x 32767 + 1 rounds to 32768
  MathProblem(set, 1, 32767, Draws({top, top, 0.6}));
  // 32768 x 32768 is 2 to the 30th, 1073741824, and all ten digits must appear, neither rounded
  // nor in exponent form.
  EXPECT_EQ(set.side1[1], "32768 X 32768");
  EXPECT_EQ(set.side2[1], "1073741824");
  MathProblem(set, 2, 32767, Draws({top, top, 0.8}));
  EXPECT_EQ(set.side1[2], "1073741824 / 32768");
  EXPECT_EQ(set.side2[2], "32768");
}

// The two operands of a problem, read back from its texts.
std::pair<int, int> Operands(const std::string& problem, const std::string& answer) {
  // Reading skips blanks, so "7+3" and "7 X 3" are taken apart alike.
  std::istringstream in(problem);
  long first, second;
  char op;
  in >> first >> op >> second;
  // A division shows the product first, so the larger operand is its answer: "21 / 3" with the
  // answer 7 gives 7 and 3.
  if (op == '/') return {static_cast<int>(std::stol(answer)), static_cast<int>(second)};
  return {static_cast<int>(first), static_cast<int>(second)};
}

struct OperandCase {
  int largest;
  std::map<int, double> shares;  // of all operands drawn
};

class OperandsTest : public ::testing::TestWithParam<OperandCase> {};

TEST_P(OperandsTest, EachOperandFromOneToLargestPlusOneWithTheEndsHalfAsOften) {
  const OperandCase& c = GetParam();
  platform::Random random;
  // A fixed seed repeats the same draws in each run, so the tolerances below cannot fail now and
  // then by chance.
  random.Seed(12345);
  std::map<int, int> counts;
  constexpr int kProblems = 20000;
  flashcards::FlashcardSet set;
  std::map<int, int> operations;
  for (int i = 0; i < kProblems; ++i) {
    MathProblem(set, 1, c.largest, [&] { return random.Next(); });
    auto [x, y] = Operands(set.side1[1], set.side2[1]);
    // The larger operand comes first, which keeps differences from going below zero.
    EXPECT_GE(x, y);
    ++counts[x];
    ++counts[y];
    // Adding 0 for an operation not found still makes its entry, so one that never occurs is
    // checked below and fails instead of being passed over.
    for (char op : {'+', '-', 'X', '/'})
      operations[op] += set.side1[1].find(op) != std::string::npos;
  }
  // A value outside the expected range would add an entry and fail here, before the lookups below
  // can add entries of their own.
  ASSERT_EQ(counts.size(), c.shares.size());
  for (const auto& [value, share] : c.shares)
    EXPECT_NEAR(counts[value] / (2.0 * kProblems), share, 0.01) << value;
  for (const auto& [op, count] : operations)
    EXPECT_NEAR(count / double(kProblems), 0.25, 0.015) << op;
}

OperandCase TenCase() {
  OperandCase c{10, {}};
  // An operand is draw x 10 + 1, rounded. 1 comes only from draws up to 0.05 and 11 only from
  // about 0.95 up, while 2 comes from about 0.05 to 0.15, twice as wide a range.
  for (int v = 1; v <= 11; ++v) c.shares[v] = v == 1 || v == 11 ? 0.05 : 0.1;
  return c;
}

// With largest 1 the draws split at one half between 1 and 2. With 0 the draw is multiplied away
// and 1 is left.
INSTANTIATE_TEST_SUITE_P(Largest, OperandsTest,
                         ::testing::Values(TenCase(), OperandCase{1, {{1, 0.5}, {2, 0.5}}},
                                           OperandCase{0, {{1, 1.0}}}));

// The drill's problems are not known when the script is written, so the player gets its answers
// while the program runs.
class CreateMathDrillTest : public flash_test::FlashMachine {
 public:
  DrillPlayer player{*this, {}};
  bool menu_again = false;

  static constexpr const char* kCount = "Enter the number of problems you want (100=Maximum)? ";
  static constexpr const char* kLargest = "Enter largest Number in problem? ";

  // Answers from MATH.FCD as the program wrote it.
  std::map<std::string, std::string> FileAnswers() const {
    std::map<std::string, std::string> answers;
    std::istringstream in(dir.Read("MATH.FCD"));
    for (std::string line; std::getline(in, line);) {
      // Lines end in a carriage return and a line feed, and getline takes off only the line feed.
      // A line without the carriage return would make erase throw.
      line.erase(line.find('\r'));
      const size_t comma = line.find(',');
      // A problem that occurs twice has the same answer, so overwriting does no harm. The title
      // and end lines become entries too.
      answers[line.substr(0, comma)] = line.substr(comma + 1);
    }
    return answers;
  }
  // Once the first problem is asked: every problem answered from the file, to the menu's 9.
  void DrillToTheEnd() {
    // Runs after the last card: the space leaves the closing screen, and menu_again records that
    // the menu came back before the script leaves it.
    player.at_end = [this] {
      script().Key(' ');
      script().When([this] { return MenuWaits(); }).Call([this] { menu_again = true; });
      LeaveFromTheMenu();
    };
    // Reading must wait for the first question, since the program writes the file during this same
    // run.
    script().When([this] { return Asks("YOUR ANSWER ? "); }).Call([this] {
      player.answers = FileAnswers();
      player.Start();
    });
  }
};

TEST_F(CreateMathDrillTest, AHundredProblemsMakeAFileOf102LinesAndAreAllAsked) {
  std::vector<std::string> rows;
  Choose('5');
  script().When([this] { return Asks(kCount); }).Call([&] { rows = {Row(2), Row(5)}; });
  script().Line("100");
  Answer(kLargest, "12");
  DrillToTheEnd();
  RunResult r = RunFlash();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted) << r.message;
  EXPECT_TRUE(menu_again);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      Padded(std::string(25, ' ') + "CREATING MATH DRILL DISK FILE"),
                      Padded(std::string("     ") + kCount)}));
  const std::string file = dir.Read("MATH.FCD");
  std::istringstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The title line, 100 problems and the end line. The checks after this index into the lines, so
  // a wrong count stops the test here.
  ASSERT_EQ(lines.size(), 102u);
  EXPECT_EQ(lines.front(), "PROBLEM,ANSWER\r");
  EXPECT_EQ(lines.back(), "*END,*END\r");
  // Card numbers are compared, not texts, because two cards may hold the same problem. 100
  // questions on 100 different cards mean none was repeated or left out.
  std::set<int> cards;
  for (const DrillPlayer::Asked& a : player.asked) {
    cards.insert(a.card);
    EXPECT_EQ(a.title, "PROBLEM");
  }
  EXPECT_EQ(player.asked.size(), 100u);
  EXPECT_EQ(cards.size(), 100u);
  // Seeded at 12:00:10, as the drill is.
  platform::Random random;
  random.Seed(12 * 10);
  flashcards::FlashcardSet set;
  // Matches only if the program draws nothing between seeding and its first problem.
  MathProblem(set, 1, 12, [&] { return random.Next(); });
  EXPECT_EQ(lines[1], set.side1[1] + "," + set.side2[1] + "\r");
}

TEST_F(CreateMathDrillTest, CountsOutsideOneToAHundredAndLargestNumbersBelowZeroAreAskedAgain) {
  std::vector<std::string> rows;
  Choose('5');
  Answer(kCount, "0");
  Answer(kCount, "101");
  // Text that is no number is answered with "Redo from start" and no beep, unlike 0 and 101.
  Answer(kCount, "abc");
  Answer(kCount, "2");
  Answer(kLargest, "-5");
  // By the second time the largest number is asked, rows 5 to 11 hold the whole exchange.
  script().When([this] { return Asks(kLargest); }).Call([&] {
    for (int row = 5; row <= 11; ++row) rows.push_back(Row(row));
  });
  script().Line("0");
  DrillToTheEnd();
  RunResult r = RunFlash();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted) << r.message;
  const std::string count = std::string("     ") + kCount;
  EXPECT_EQ(rows, (std::vector<std::string>{Padded(count + "0"), Padded(count + "101"),
                                            Padded(count + "abc"), Padded("Redo from start"),
                                            Padded(count + "2"),
                                            Padded(std::string("     ") + kLargest + "-5"),
                                            Padded(std::string("     ") + kLargest)}));
  // Two refused counts and the refused largest number, then the drill's closing beeps.
  EXPECT_EQ(kzo_test::Beeps(*hb), 3 + 3);
  // With 0 both operands are 1.
  ASSERT_EQ(player.asked.size(), 2u);
  for (const DrillPlayer::Asked& a : player.asked)
    EXPECT_TRUE(a.question == "1+1" || a.question == "1-1" || a.question == "1 X 1" ||
                a.question == "1 / 1")
        << a.question;
}

// One right answer in the first drill leaves a score behind. In the math drill the score row must
// be blank at the first card and count one word at the second; a carried-over score would show
// two.
TEST_F(CreateMathDrillTest, AMathDrillAfterAnotherDrillStartsWithTheScoreAtZero) {
  dir.Write("CARDS.FCD", Lines({"Spanish,English", "HOLA,HELLO", "*END,*END"}));
  std::vector<std::string> score_rows;
  Choose('3');
  Answer("FILE ? ", "cards");
  Answer("2 = English) ? ", "1");
  Answer("YOUR ANSWER ? ", "hello");
  script().When([this] { return Asks("PRESS ANY KEY TO CONTINUE"); }).Key(' ');
  Choose('5');
  Answer(kCount, "2");
  Answer(kLargest, "5");
  player.at_card = [&] { score_rows.push_back(Row(27)); };
  DrillToTheEnd();
  RunResult r = RunFlash();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted) << r.message;
  EXPECT_EQ(
      score_rows,
      (std::vector<std::string>{
          Padded(""),
          Padded("  Words =   1                 Correct =   1                 Score = 100%")}));
}

// The parameter is the question at which F10 is pressed: 1 for the count, 2 for the largest
// number.
class MathFTenTest : public CreateMathDrillTest, public ::testing::WithParamInterface<int> {};

TEST_P(MathFTenTest, FTenAtEitherQuestionLeavesTheTitleLineAloneWhichThenDrillsToTheEnd) {
  // A complete file from before shows that its cards are gone by the time either question is
  // asked.
  dir.Write("MATH.FCD", Lines({"PROBLEM,ANSWER", "7+3,10", "*END,*END"}));
  Choose('5');
  if (GetParam() == 2) Answer(kCount, "10");
  script().When([this] { return Asks(GetParam() == 1 ? kCount : kLargest); });
  PressF10();
  // Finishes the input in which F10 was pressed. The 3 is not used: no problem follows the title
  // line in the file.
  script().Line("3");
  RunResult r = RunFlash();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(dir.Read("MATH.FCD"), Lines({"PROBLEM,ANSWER"}));

  // A later run drills MATH: the load ends at once, and the closing screen follows.
  StartAt(kStart_s);
  bool closing = false;
  Choose('3');
  Answer("FILE ? ", "math");
  script().When([this] { return Asks("PRESS ANY KEY TO CONTINUE"); }).Call([&] { closing = true; });
  script().Key(' ');
  LeaveFromTheMenu();
  r = RunFlash();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted) << r.message;
  EXPECT_TRUE(closing);
}

INSTANTIATE_TEST_SUITE_P(Questions, MathFTenTest, ::testing::Values(1, 2));

}  // namespace
