/*
 * Answers the two settings questions with wrong and right keys and checks where the next question
 * appears, what is echoed and how often the program beeps. Each test queues its waits and keys
 * first, then plays them with RunGame and leaves with F10. The place of the block tells the
 * outcome: a first columns answer leads to row 9 whether taken or not, so there the question's
 * text decides, while a largest digit leads to the board on row 7 or to a new question three rows
 * down.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/guessing/bulls_test_support.h"

namespace {

using bulls_test::kBlock;
using bulls_test::kColumnsQuestion;
using bulls_test::kLargestQuestion;
using bulls_test::kTitle;
using bulls_test::Line;

const std::string kColumnsInvalid = "          *** Invalid - Enter Again? ***";
const std::string kLargestInvalid = "         *** Invalid - Enter Again ***";

// Both questions are 38 characters long with their last blank, so the block stands in column 39.
std::string Waiting(std::string_view question) {
  return Line({{1, question}, {39, kBlock}});
}

class Settings : public bulls_test::BullsGame {};

TEST_F(Settings, TheScreenAsItFirstAsks) {
  LeaveAt(7, 39, [this] {
    EXPECT_EQ(Row(2), Line({{27, kTitle}}));
    EXPECT_EQ(Row(7), Waiting(kColumnsQuestion));
    for (int row : {1, 3, 4, 5, 6, 8}) EXPECT_EQ(Row(row), Line({})) << row;
    // Yellow on the background set to red 48: the title, the question and the block.
    EXPECT_EQ(machine->screen().frame().palette()[0], 0x30);
    for (int row : {2, 7}) EXPECT_TRUE(kzo_test::TextInColour(*machine, row, 1, 80, 14)) << row;
  });
  ExpectMenuStarted(RunGame());
}

TEST_F(Settings, AWrongColumnsAnswerBeepsThreeTimesAndAsksAgainBelow) {
  TypeAt(7, 39, "2");
  LeaveAt(9, 39, [this] {
    EXPECT_EQ(Row(7), Line({{1, std::string(kColumnsQuestion) + "2"}}));
    EXPECT_EQ(Row(8), Line({{1, kColumnsInvalid}}));
    // A wrong columns answer uses two rows: the question with its echo, then the message.
    EXPECT_EQ(Row(9), Waiting(kColumnsQuestion));
    for (int row : {7, 8, 9}) EXPECT_TRUE(kzo_test::TextInColour(*machine, row, 1, 80, 14)) << row;
    EXPECT_EQ(Beeps(), 3);
  });
  ExpectMenuStarted(RunGame());
}

TEST_F(Settings, AWrongLargestDigitBeepsThreeTimesAndAsksAgainAfterTheEmptyLine) {
  TypeAt(7, 39, "3");
  TypeAt(9, 39, "4");
  // Three rows below the question on row 9, not two, because an empty line follows this message.
  LeaveAt(12, 39, [this] {
    EXPECT_EQ(Row(7), Line({{1, std::string(kColumnsQuestion) + "3"}}));
    EXPECT_EQ(Row(8), Line({}));
    EXPECT_EQ(Row(9), Line({{1, std::string(kLargestQuestion) + "4"}}));
    EXPECT_EQ(Row(10), Line({{1, kLargestInvalid}}));
    EXPECT_EQ(Row(11), Line({}));
    EXPECT_EQ(Row(12), Waiting(kLargestQuestion));
    EXPECT_EQ(Beeps(), 3);
  });
  ExpectMenuStarted(RunGame());
}

struct Answer {
  const char* name;
  // The sign tells Press which kind it is: a negative value goes to Extended with the sign
  // removed, any other to Key.
  int key;  // a character, or -scan code of an extended key
  bool taken;
  // Letters come back in upper case; an arrow is two characters, the first a NUL that reads back
  // as a blank, hence " H".
  std::string echo;  // as read back
};

void Press(platform::Script& s, int key) {
  if (key < 0)
    s.Extended(-key);
  else
    s.Key(key);
}

class ColumnsAnswer : public bulls_test::BullsGame, public ::testing::WithParamInterface<Answer> {};

TEST_P(ColumnsAnswer, OnlyThreeAndFourAreTaken) {
  const Answer& a = GetParam();
  script().When([this] { return WaitsAt(7, 39); });
  Press(script(), a.key);
  script().When([this] { return WaitsAt(9, 39); }).Call([this, &a] {
    EXPECT_EQ(Row(7), Line({{1, std::string(kColumnsQuestion) + a.echo}}));
    EXPECT_EQ(Row(9), Waiting(a.taken ? kLargestQuestion : kColumnsQuestion));
    EXPECT_EQ(Beeps(), a.taken ? 0 : 3);
  });
  script().Extended(platform::scan::kF10);
  ExpectMenuStarted(RunGame());
}

INSTANTIATE_TEST_SUITE_P(Keys, ColumnsAnswer,
                         ::testing::Values(Answer{"Two", '2', false, "2"},
                                           Answer{"Five", '5', false, "5"},
                                           Answer{"ALetter", 'x', false, "X"},
                                           Answer{"AnArrow", -platform::scan::kUp, false, " H"},
                                           Answer{"Three", '3', true, "3"},
                                           Answer{"Four", '4', true, "4"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Largest {
  const char* name;
  char key;
  bool taken;
};

class LargestAnswer : public bulls_test::BullsGame,
                      public ::testing::WithParamInterface<Largest> {};

TEST_P(LargestAnswer, FiveToNineAreTaken) {
  const Largest& a = GetParam();
  TypeAt(7, 39, "3");
  TypeAt(9, 39, std::string(1, a.key));
  // Column 34 is the guess column for the 3 columns just answered, so the wait itself shows that
  // the digit was taken.
  if (a.taken) {
    LeaveAt(7, 34, [this] {
      EXPECT_TRUE(Row(6).find("GUESS") != std::string::npos) << "no board";
      EXPECT_EQ(Beeps(), 0);
    });
  } else {
    LeaveAt(12, 39, [this] { EXPECT_EQ(Beeps(), 3); });
  }
  ExpectMenuStarted(RunGame());
}

INSTANTIATE_TEST_SUITE_P(Keys, LargestAnswer,
                         ::testing::Values(Largest{"Zero", '0', false}, Largest{"Four", '4', false},
                                           Largest{"Five", '5', true}, Largest{"Nine", '9', true},
                                           Largest{"ALetter", 'a', false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Choice {
  int columns, largest;
};

class SettingsTaken : public bulls_test::BullsGame, public ::testing::WithParamInterface<Choice> {};

// The secret that the settings draw is found in one guess: both settings were taken.
TEST_P(SettingsTaken, TheSecretHasThatManyColumnsUpToThatDigit) {
  const Choice& c = GetParam();
  // The replay uses the time at which the fixture starts, so it draws the secret that the run will
  // draw.
  const bulls::Digits secret = bulls_test::SecretReplay("12:34:56").Next(c.columns, c.largest);
  // Here Settings is the method inherited from BullsGame, which queues both answers; inside the
  // class it hides the fixture of the same name.
  Settings(c.columns, c.largest);
  TypeAt(7, 37 - c.columns, bulls_test::Typed(secret, c.columns));
  LeaveAt(27, 63, [this] { EXPECT_EQ(Cells(25, 25, 31), bulls_test::kWin); });
  ExpectMenuStarted(RunGame());
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsTaken,
                         ::testing::Values(Choice{3, 5}, Choice{3, 9}, Choice{4, 5}, Choice{4, 9},
                                           Choice{4, 7}));

// Kept as the program has it: wrong answers run on down the screen and scroll it, title and all.
TEST_F(Settings, RepeatedWrongAnswersScrollTheScreenAtRowThirty) {
  // Each answer uses two rows, so the questions stand on rows 7, 9 and so on to 29, and the
  // twelfth message on row 30.
  for (int n = 0; n < 12; ++n) TypeAt(7 + 2 * n, 39, "9");
  // The twelfth message went on row 30, and its line end scrolled.
  script().When([this] { return WaitsAt(30, 39); }).Call([this] {
    // The title began on row 2, so exactly one line has been scrolled.
    EXPECT_EQ(Row(1), Line({{27, kTitle}}));
    EXPECT_EQ(Row(29), Line({{1, kColumnsInvalid}}));
    EXPECT_EQ(Row(30), Waiting(kColumnsQuestion));
  });
  script().Key('9');
  // The thirteenth question is already on row 30: the line ends of its answer and of its message
  // scroll one line each, which pushes the title off and leaves that question on row 28.
  LeaveAt(30, 39, [this] {
    EXPECT_FALSE(machine->text().ScreenContains(kTitle));
    EXPECT_EQ(Row(28), Line({{1, std::string(kColumnsQuestion) + "9"}}));
    EXPECT_EQ(Row(29), Line({{1, kColumnsInvalid}}));
    // 13 wrong answers of 3 beeps each.
    EXPECT_EQ(Beeps(), 39);
  });
  ExpectMenuStarted(RunGame());
}

}  // namespace
