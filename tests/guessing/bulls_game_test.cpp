/*
 * Plays scripted games of bulls and cows on a headless machine and checks the screen row by row.
 * Begin draws the expected secret from a replay seeded with the run's start time and queues the
 * settings answers; Guess, TypeAt and LeaveAt queue further waits, keys and checks. Nothing is
 * played until RunGame, so steps must be queued in the order in which the program will wait for
 * them, and the queued lambdas run during the game. Each run ends with F10 and the menu started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/format.h"
#include "tests/guessing/bulls_test_support.h"

namespace {

using bulls::Digits;
using bulls_test::kBlock;
using bulls_test::kEndPrompt;
using bulls_test::kGuessLabel;
using bulls_test::kTitle;
using bulls_test::kWin;
using bulls_test::Line;
using bulls_test::Typed;

// The number is right-aligned in two places, so guess 1 gives "Guess No.  1" and guess 15 "Guess
// No. 15": 12 characters either way, the width the loss test reads back.
std::string Label(int number) {
  return platform::FormatText("Guess No. ##", {number});
}

// Public, so that a table of cases can script it.
class BullsBoard : public bulls_test::BullsGame {
 public:
  using BullsGame::TypeAt;
  // Begin overwrites both, and the helpers below read them when they are called: a lambda run
  // during the game sees the values of that moment, a string built while queuing those of queuing
  // time.
  int columns = 3, largest = 9;
  // Seeded with the fixture's default start time; a test that starts at another time must replace
  // it before Begin. Each Next goes on in the sequence, so call it once per game, in the order of
  // the games.
  bulls_test::SecretReplay replay{"12:34:56"};
  Digits secret{};

  // The settings, and the secret they draw.
  void Begin(int c, int l) {
    columns = c;
    largest = l;
    secret = replay.Next(columns, largest);
    Settings(columns, largest);
  }
  // The guess ends in column 36 whatever its length: it starts at 34 for 3 columns and at 33 for
  // 4. In Asking the block is listed after the label, since Line writes its texts in order and the
  // label's blanks would cover it.
  int GuessColumn() const { return 37 - columns; }
  // Once guess row `row` waits: `keys`.
  void Guess(int row, std::string_view keys) { TypeAt(row, GuessColumn(), keys); }
  // A guess row waiting for its first key.
  std::string Asking() const { return Line({{16, kGuessLabel}, {GuessColumn(), kBlock}}); }
  // A scored row.
  std::string Scored(int number, std::string_view keys, int bulls, int cows) const {
    return Line({{16, Label(number)},
                 {GuessColumn(), keys},
                 {48, std::to_string(bulls)},
                 {60, std::to_string(cows)}});
  }
  std::string Right() const { return Typed(secret, columns); }
  // The secret's digits moved one place to the left: none in place, all elsewhere.
  std::string Rotated() const { return Right().substr(1) + Right()[0]; }
  // The last two digits swapped.
  std::string Swapped() const {
    // With secret 531 this gives 513: the 5 stays in place while the 3 and 1 change places, so the
    // score is columns - 2 bulls and 2 cows.
    std::string s = Right();
    std::swap(s[s.size() - 1], s[s.size() - 2]);
    return s;
  }
  // Digits that the secret does not hold.
  std::string Unused() const {
    // A secret holds at most 4 of the digits 1 to 9, so enough remain to fill the guess. Secret
    // 351 gives 246; the 6 may lie above the largest digit, which does not make a guess refused.
    std::string s;
    for (char d = '1'; d <= '9' && static_cast<int>(s.size()) < columns; ++d)
      if (Right().find(d) == std::string::npos) s += d;
    return s;
  }
};

class BoardColumns : public BullsBoard, public ::testing::WithParamInterface<int> {};

TEST_P(BoardColumns, EachGuessIsScoredAndItsRowRelabelled) {
  Begin(GetParam(), 9);
  Guess(7, Rotated());
  Guess(8, Swapped());
  Guess(9, Unused());
  LeaveAt(10, GuessColumn(), [this] {
    EXPECT_EQ(Row(2), Line({{27, kTitle}}));
    EXPECT_EQ(Row(6), Line({{33, "GUESS        BULLS       COWS"}}));
    EXPECT_EQ(Row(7), Scored(1, Rotated(), 0, columns));
    EXPECT_EQ(Row(8), Scored(2, Swapped(), columns - 2, 2));
    EXPECT_EQ(Row(9), Scored(3, Unused(), 0, 0));
    EXPECT_EQ(Row(10), Asking());
    for (int row = 1; row <= 30; ++row)
      EXPECT_TRUE(kzo_test::TextInColour(*machine, row, 1, 80, 14)) << row;
    EXPECT_EQ(Beeps(), 0);
  });
  ExpectMenuStarted(RunGame());
}

INSTANTIATE_TEST_SUITE_P(Columns, BoardColumns, ::testing::Values(3, 4));

TEST_F(BullsBoard, TheFirstGuessAsksOnRowSeven) {
  Begin(3, 5);
  LeaveAt(7, 34, [this] {
    EXPECT_EQ(Row(7), Asking());
    for (int row : {3, 4, 5, 8, 9, 25, 27}) EXPECT_EQ(Row(row), Line({})) << row;
  });
  ExpectMenuStarted(RunGame());
}

TEST_F(BullsBoard, RefusedGuessesBeepOnceAndAreAskedAgainOnTheSameRow) {
  Begin(3, 5);
  struct Refusal {
    const char* why;
    std::function<void(platform::Script&)> keys;
  };
  // Each entry is three keys, the length of a guess here. The arrow counts as two characters, so
  // with 12 the guess is four long.
  const std::vector<Refusal> refusals{
      {"an arrow makes it too long",
       [](platform::Script& s) { s.Extended(platform::scan::kRight).Type("12"); }},
      {"a repeated digit", [](platform::Script& s) { s.Type("121"); }},
      {"a 0 under 3 columns", [](platform::Script& s) { s.Type("120"); }},
      {"Enter is a 0, its echo one row down", [](platform::Script& s) { s.Type("1\r2"); }},
  };
  // Counted up by the queued checks, which run in order during RunGame: 1, 2, 3, 4. They hold
  // references to this and to the refusals, so both must stay alive until the run is over.
  int beeps = 0;
  for (const Refusal& r : refusals) {
    script().When([this] { return WaitsAt(7, 34); });
    r.keys(script());
    // The label's blanks wipe the typed guess; the next row is blank.
    script().When([this] { return WaitsAt(7, 34); }).Call([this, &r, &beeps] {
      EXPECT_EQ(Beeps(), ++beeps) << r.why;
      EXPECT_EQ(Row(7), Asking()) << r.why;
      EXPECT_EQ(Row(8), Line({})) << r.why;
    });
  }
  // Not counted: the next guess is guess 1, on row 7.
  Guess(7, Unused());
  LeaveAt(8, 34, [this] {
    EXPECT_EQ(Row(7), Scored(1, Unused(), 0, 0));
    EXPECT_EQ(Beeps(), 4);
  });
  ExpectMenuStarted(RunGame());
}

TEST_F(BullsBoard, UnderFourColumnsAZeroALetterAndEnterAreTakenAndScoreNothing) {
  // The secret is four of the digits 1 to 5. With 2415 the three guesses are 2095 (2 bulls, no
  // cow), then 2A51 and 2, Enter, 5, 1 (1 bull and 2 cows each).
  Begin(4, 5);
  // Largest 5: 9 and 0 score nothing; the secret's first digit stays in place.
  const std::string zero_and_nine = std::string(1, Right()[0]) + "09" + Right()[3];
  Guess(7, zero_and_nine);
  Guess(8, std::string(1, Right()[0]) + "A" + Right()[3] + Right()[2]);
  // Enter's echo is a line end: its block stays on row 9, the keys after it go to row 10,
  // which the guess's blanking clears.
  Guess(9, std::string(1, Right()[0]) + "\r" + Right()[3] + Right()[2]);
  LeaveAt(10, 33, [this, zero_and_nine] {
    EXPECT_EQ(Row(7), Scored(1, zero_and_nine, 2, 0));
    EXPECT_EQ(Row(8), Scored(2, std::string(1, Right()[0]) + "A" + Right()[3] + Right()[2], 1, 2));
    // The two keys after Enter are not on this row, yet the score counts them: both are cows.
    EXPECT_EQ(Row(9), Line({{16, Label(3)},
                            {33, std::string(1, Right()[0]) + std::string(kBlock)},
                            {48, "1"},
                            {60, "2"}}));
    EXPECT_EQ(Row(10), Asking());
    EXPECT_EQ(Beeps(), 0);
  });
  ExpectMenuStarted(RunGame());
}

TEST_F(BullsBoard, TwoZerosUnderFourColumnsAreRefused) {
  Begin(4, 5);
  Guess(7, "1002");
  LeaveAt(7, 33, [this] {
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Row(7), Asking());
  });
  ExpectMenuStarted(RunGame());
}

TEST_F(BullsBoard, AFirstGuessWinLabelsRowSevenWithoutAScore) {
  Begin(3, 5);
  Guess(7, Right());
  // The end prompt starts in column 22 and is 41 characters long, so its block waits in column 63.
  LeaveAt(27, 63, [this] {
    EXPECT_EQ(Row(7), Line({{16, "Guess No.  1"}, {34, Right()}}));
    EXPECT_EQ(Row(8), Line({}));
    EXPECT_EQ(Row(25), Line({{25, kWin}}));
    EXPECT_EQ(Row(27), Line({{22, kEndPrompt}, {63, kBlock}}));
    for (int row : {7, 25, 27})
      EXPECT_TRUE(kzo_test::TextInColour(*machine, row, 1, 80, 14)) << row;
    EXPECT_EQ(Beeps(), 0);
  });
  ExpectMenuStarted(RunGame());
}

struct Loss {
  int columns;
  // The message shows one digit per column of the secret, so it is 31 or 32 characters long and
  // its centred start moves from 25 to 24.
  int message_column;
};

class BullsLoss : public BullsBoard, public ::testing::WithParamInterface<Loss> {};

TEST_P(BullsLoss, FifteenScoredGuessesLoseAndShowTheSecret) {
  const Loss& l = GetParam();
  Begin(l.columns, 5);
  // Every guess must be acceptable and wrong: a refused one would be asked again on its row and a
  // right one would end the game, so rows 7 to 21 would no longer match.
  const std::vector<std::string> guesses = bulls_test::WrongGuesses(secret, columns, 5, 15);
  for (int n = 0; n < 15; ++n) Guess(7 + n, guesses[n]);
  LeaveAt(27, 63, [this, &l, &guesses] {
    for (int n = 0; n < 15; ++n) {
      EXPECT_EQ(Cells(7 + n, 16, 12), Label(n + 1));
      EXPECT_EQ(Cells(7 + n, GuessColumn(), columns), guesses[n]);
      EXPECT_NE(Cells(7 + n, 48, 1), " ") << "guess " << n + 1 << " not scored";
    }
    EXPECT_EQ(Cells(21, 16, 12), "Guess No. 15");
    const std::string message =
        "*** SORRY-TRY AGAIN! ( " + std::to_string(bulls::SecretValue(secret, columns)) + ") ***";
    EXPECT_EQ(Row(25), Line({{l.message_column, message}}));
    // Row 22 is where a sixteenth guess would be asked.
    EXPECT_EQ(Row(22), Line({}));
    EXPECT_EQ(Row(27), Line({{22, kEndPrompt}, {63, kBlock}}));
  });
  ExpectMenuStarted(RunGame());
}

INSTANTIATE_TEST_SUITE_P(Columns, BullsLoss, ::testing::Values(Loss{3, 25}, Loss{4, 24}));

TEST_F(BullsBoard, AtTheEndPromptOtherKeysChangeNothing) {
  Begin(3, 5);
  Guess(7, Right());
  std::string screen;
  size_t sounds = 0;
  script().When([this] { return WaitsAt(27, 63); }).Call([&] {
    screen = machine->text().ReadScreen();
    sounds = hb->sounds().size();
  });
  script().Type("x1 \rq").Extended(platform::scan::kUp).Extended(platform::scan::kF1);
  // An empty buffer shows that the keys were taken; the half second after it gives a late change
  // time to show.
  script().When([this] { return machine->keyboard().buffered() == 0 && WaitsAt(27, 63); });
  script().After(0.5).Call([&] {
    EXPECT_EQ(machine->text().ReadScreen(), screen);
    EXPECT_EQ(hb->sounds().size(), sounds);
    EXPECT_TRUE(WaitsAt(27, 63));
  });
  script().Extended(platform::scan::kF10);
  ExpectMenuStarted(RunGame());
}

class ContinueKey : public BullsBoard, public ::testing::WithParamInterface<char> {};

TEST_P(ContinueKey, DrawsANewSecretUnderTheSameSettings) {
  // Begin takes the first secret from the replay and the Next further down takes the second. The
  // win at the end shows that the program goes on in the same sequence instead of seeding it anew.
  Begin(4, 6);
  Guess(7, Right());
  TypeAt(27, 63, std::string(1, GetParam()));
  script().When([this] { return WaitsAt(7, 33); }).Call([this] {
    EXPECT_EQ(Row(2), Line({{27, kTitle}}));
    EXPECT_EQ(Row(6), Line({{33, "GUESS        BULLS       COWS"}}));
    EXPECT_EQ(Row(7), Asking());
    for (int row : {8, 25, 27}) EXPECT_EQ(Row(row), Line({})) << row;
  });
  // The next secret of the sequence, found in one guess.
  script().Type(Typed(replay.Next(columns, largest), columns));
  LeaveAt(27, 63, [this] { EXPECT_EQ(Row(25), Line({{25, kWin}})); });
  ExpectMenuStarted(RunGame());
}

INSTANTIATE_TEST_SUITE_P(Keys, ContinueKey, ::testing::Values('c', 'C'));

class ReviseKey : public BullsBoard, public ::testing::WithParamInterface<char> {};

TEST_P(ReviseKey, AsksForTheSettingsAgain) {
  Begin(4, 9);
  // This win leaves a nonzero digit in place 4, which gives the refused 0 below its meaning.
  Guess(7, Right());
  TypeAt(27, 63, std::string(1, GetParam()));
  script().When([this] { return WaitsAt(7, 39); }).Call([this] {
    EXPECT_EQ(Row(2), Line({{27, kTitle}}));
    EXPECT_EQ(Row(7), Line({{1, bulls_test::kColumnsQuestion}, {39, kBlock}}));
    for (int row : {6, 8, 25, 27}) EXPECT_EQ(Row(row), Line({})) << row;
  });
  // Under 3 columns place 4 is 0 again, whatever the last game left there: a 0 is refused.
  script().Type("3").Call([this] { columns = 3; });
  TypeAt(9, 39, "5");
  // Written as 34, because the columns member is still 4 while the script is queued and
  // GuessColumn would give 33. The check below runs after the lambda has set it to 3, so Asking
  // fits there.
  TypeAt(7, 34, "120");
  LeaveAt(7, 34, [this] {
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Row(7), Asking());
  });
  ExpectMenuStarted(RunGame());
}

INSTANTIATE_TEST_SUITE_P(Keys, ReviseKey, ::testing::Values('r', 'R'));

struct Seed {
  const char* name;
  // Seconds since midnight; the time text is expected to round to the nearest second, so 58.9
  // seconds read 59 and 0.2 read 0.
  double start_s;
  const char* time_text;
};

class BullsSeed : public BullsBoard, public ::testing::WithParamInterface<Seed> {};

TEST_P(BullsSeed, TheSecretComesFromTheTimeOfTheStart) {
  StartAt(GetParam().start_s);
  replay = bulls_test::SecretReplay(GetParam().time_text);
  Begin(4, 9);
  Guess(7, Right());
  LeaveAt(27, 63, [this] { EXPECT_EQ(Row(25), Line({{25, kWin}})); });
  ExpectMenuStarted(RunGame());
}

INSTANTIATE_TEST_SUITE_P(Times, BullsSeed,
                         ::testing::Values(Seed{"Midnight", 0.2, "00:00:00"},
                                           Seed{"AfterNoon", bulls_test::k123456_s, "12:34:56"},
                                           Seed{"LateEvening", 23 * 3600 + 59 * 60 + 58.9,
                                                "23:59:59"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Leave {
  const char* name;
  std::function<void(BullsBoard&)> before;  // the keys up to the wait
  int row, col;
};

class FTen : public BullsBoard, public ::testing::WithParamInterface<Leave> {};

TEST_P(FTen, LeavesForTheMenuWhereverTheProgramWaits) {
  GetParam().before(*this);
  LeaveAt(GetParam().row, GetParam().col);
  ExpectMenuStarted(RunGame());
  // Read after the run has ended: the screen must be left blank for the menu.
  for (int row = 1; row <= 30; ++row) EXPECT_EQ(Row(row), Line({})) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, FTen,
    ::testing::Values(Leave{"ColumnsQuestion", [](BullsBoard&) {}, 7, 39},
                      Leave{"LargestQuestion", [](BullsBoard& b) { b.TypeAt(7, 39, "3"); }, 9, 39},
                      Leave{"Guess", [](BullsBoard& b) { b.Begin(3, 5); }, 7, 34},
                      Leave{"GuessHalfTyped",
                            [](BullsBoard& b) {
                              // The guess starts in column 33, so after two keys the block waits
                              // in column 35.
                              b.Begin(4, 5);
                              b.Guess(7, "12");
                            },
                            7, 35},
                      Leave{"EndPrompt",
                            [](BullsBoard& b) {
                              b.Begin(3, 5);
                              b.Guess(7, b.Right());
                            },
                            27, 63}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
