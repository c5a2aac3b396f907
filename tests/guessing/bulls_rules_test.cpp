/*
 * Checks the rules without a screen: the seed made from a time text, the draw of a secret, and the
 * accepting and scoring of a guess. Secrets and guesses share one layout, an array whose index 0
 * is unused and whose place 1 is the units digit, so typed text runs from the highest place down.
 * The draw is fed from a seeded generator or a fixed list of numbers. The scoring cases pass
 * through AcceptGuess first, so each guess in them must be an acceptable one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "guessing/bulls_rules.h"
#include "platform/random.h"
#include "tests/guessing/bulls_test_support.h"

namespace {

using bulls::Digits;

// Digits from the text as shown: "531" under 3 columns is D(3) = 5, D(2) = 3, D(1) = 1.
Digits Shown(std::string_view text) {
  // Starts at 0 in each place, so that places beyond the text stay 0, as in a drawn secret.
  Digits d{};
  for (size_t k = 0; k < text.size(); ++k) d[text.size() - k] = text[k] - '0';
  return d;
}

TEST(BullsSeed, HoursTimesMinutesPlusSecondsOverPi) {
  EXPECT_EQ(bulls::TimeSeed("00:00:00"), 0);
  // 12 x 34 + 56 = 464 before the division: the hours multiply the minutes, they are not turned
  // into seconds.
  EXPECT_DOUBLE_EQ(bulls::TimeSeed("12:34:56"), (12 * 34 + 56) / 3.1416);
  EXPECT_DOUBLE_EQ(bulls::TimeSeed("23:59:59"), (23 * 59 + 59) / 3.1416);
  // The last half second of the day.
  EXPECT_DOUBLE_EQ(bulls::TimeSeed("24:00:00"), 0);
  // With 0 minutes the hours drop out, and only the 9 seconds count.
  EXPECT_DOUBLE_EQ(bulls::TimeSeed("07:00:09"), 9 / 3.1416);
}

TEST(BullsKeyNumber, ADigitsValueAndZeroForAnythingElse) {
  EXPECT_EQ(bulls::KeyNumber("7"), 7);
  EXPECT_EQ(bulls::KeyNumber("0"), 0);
  for (std::string key : {"A", " ", "\r", "-", ".", "&"})
    EXPECT_EQ(bulls::KeyNumber(key), 0) << key;
  EXPECT_EQ(bulls::KeyNumber(std::string("\0H", 2)), 0);  // an arrow
}

TEST(BullsSecret, OverManySeedsDistinctDigitsFromOneToTheLargest) {
  for (int columns = 3; columns <= 4; ++columns)
    for (int largest = 5; largest <= 9; ++largest)
      for (int seed = 0; seed < 500; ++seed) {
        // Made anew for each seed, so that a secret depends on its seed alone.
        platform::Random random;
        random.Seed(seed / 3.1416);
        const Digits d = bulls::DrawSecret([&] { return random.Next(); }, columns, largest);
        std::set<int> seen;
        for (int i = 1; i <= columns; ++i) {
          EXPECT_GE(d[i], 1);
          EXPECT_LE(d[i], largest);
          seen.insert(d[i]);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), columns) << seed;
        for (int i = columns + 1; i <= bulls::kMaxColumns; ++i) EXPECT_EQ(d[i], 0);
      }
}

TEST(BullsSecret, ThreeColumnsUpToFiveGiveAllSixtySecrets) {
  std::set<int> secrets;
  for (int seed = 0; seed < 2000; ++seed) {
    platform::Random random;
    random.Seed(seed / 3.1416);
    secrets.insert(bulls::SecretValue(bulls::DrawSecret([&] { return random.Next(); }, 3, 5), 3));
  }
  EXPECT_EQ(secrets.size(), 60u);  // 5 x 4 x 3
}

TEST(BullsSecret, APlaceIsDrawnAgainWhileItRepeatsOneBelowIt) {
  // Largest 5: 0.0 gives 1, 0.1 gives 1 again, 0.99 gives 5, then 0.0 and 0.9 (1 and 5) again
  // before 0.5 gives 3.
  const std::vector<double> draws{0.0, 0.1, 0.99, 0.0, 0.9, 0.5};
  // Place 1 takes one number, place 2 two and place 3 three. The at() throws if the draw asks for
  // a seventh, and the count below fails if it stops early.
  size_t next = 0;
  const Digits d = bulls::DrawSecret([&] { return draws.at(next++); }, 3, 5);
  EXPECT_EQ(next, draws.size());
  EXPECT_EQ(d, (Digits{0, 1, 5, 3, 0}));
  EXPECT_EQ(bulls::SecretValue(d, 3), 351);
}

TEST(BullsSecret, ItsValueCountsPlaceOneAsTheUnits) {
  EXPECT_EQ(bulls::SecretValue(Shown("531"), 3), 531);
  EXPECT_EQ(bulls::SecretValue(Shown("9172"), 4), 9172);
}

struct AcceptCase {
  int columns;
  std::string typed;
  bool accepted;
  const char* why;
};

class BullsAccept : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(BullsAccept, LengthAndTheSixPairs) {
  const AcceptCase& c = GetParam();
  // The zeros matter: the six pairs of the four places are compared whatever the column count, so
  // under 3 columns a 0 in the guess equals the untouched place 4.
  Digits guess{};  // as the settings leave it
  EXPECT_EQ(bulls::AcceptGuess(c.typed, c.columns, guess), c.accepted) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BullsAccept,
    ::testing::Values(AcceptCase{3, "123", true, "three distinct digits"},
                      AcceptCase{4, "1234", true, "four distinct digits"},
                      AcceptCase{3, "987", true, "digits above any largest digit"},
                      AcceptCase{3, std::string("1\0H2", 4), false, "an arrow: too long"},
                      AcceptCase{4, std::string("12\0K3", 5), false, "an arrow: too long"},
                      AcceptCase{3, "12", false, "too short"},
                      AcceptCase{3, "121", false, "a repeated digit"},
                      AcceptCase{4, "1233", false, "a repeated digit"},
                      AcceptCase{3, "120", false, "a 0 equals the unused place 4"},
                      AcceptCase{3, "1A2", false, "a letter is 0, like place 4"},
                      AcceptCase{3, "1\r2", false, "Enter is 0, like place 4"},
                      AcceptCase{4, "1204", true, "one 0 under 4 columns"},
                      AcceptCase{4, "12A4", true, "one letter under 4 columns"},
                      AcceptCase{4, "1\r23", true, "one Enter under 4 columns"},
                      AcceptCase{4, "10A4", false, "a 0 and a letter are equal"},
                      AcceptCase{4, "1004", false, "two 0s"}));

TEST(BullsAccept, PlacesRunFromTheLastKeyTypedUp) {
  Digits guess{};
  ASSERT_TRUE(bulls::AcceptGuess("5319", 4, guess));
  // The last key, 9, is place 1; the first, 5, is place 4.
  EXPECT_EQ(guess, (Digits{0, 9, 1, 3, 5}));
  Digits three{};
  ASSERT_TRUE(bulls::AcceptGuess("531", 3, three));
  EXPECT_EQ(three, (Digits{0, 1, 3, 5, 0}));
}

struct ScoreCase {
  int columns;
  const char* secret;
  const char* guess;
  int bulls, cows;
};

class BullsScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(BullsScore, BullsInPlaceCowsElsewhere) {
  const ScoreCase& c = GetParam();
  Digits guess{};
  ASSERT_TRUE(bulls::AcceptGuess(c.guess, c.columns, guess));
  const bulls::Score s = bulls::ScoreGuess(Shown(c.secret), guess, c.columns);
  EXPECT_EQ(s.bulls, c.bulls) << c.secret << " " << c.guess;
  EXPECT_EQ(s.cows, c.cows) << c.secret << " " << c.guess;
}

// In 531 against 135 the 3 is in place and the 1 and 5 are elsewhere: 1 bull, 2 cows. In 1234
// against 9014 the 4 is in place, the 1 elsewhere, and 9 and 0 match nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BullsScore,
    ::testing::Values(ScoreCase{3, "531", "531", 3, 0}, ScoreCase{3, "531", "246", 0, 0},
                      ScoreCase{3, "531", "135", 1, 2}, ScoreCase{3, "531", "315", 0, 3},
                      ScoreCase{3, "531", "512", 1, 1}, ScoreCase{3, "531", "453", 0, 2},
                      ScoreCase{4, "1234", "4321", 0, 4}, ScoreCase{4, "1234", "1243", 2, 2},
                      ScoreCase{4, "1234", "1235", 3, 0},
                      // A 0 and a digit above the largest (5) score nothing.
                      ScoreCase{4, "1234", "9014", 1, 1}, ScoreCase{4, "2415", "0967", 0, 0},
                      ScoreCase{4, "2415", "A521", 0, 3}));

TEST(BullsMessage, CentredHalvesToEven) {
  EXPECT_EQ(bulls::MessageColumn(bulls_test::kWin), 25);                    // 31 characters
  EXPECT_EQ(bulls::MessageColumn("*** SORRY-TRY AGAIN! ( 531) ***"), 25);   // 31
  EXPECT_EQ(bulls::MessageColumn("*** SORRY-TRY AGAIN! ( 5314) ***"), 24);  // 32: 24.5
  EXPECT_EQ(bulls::MessageColumn(std::string(30, '*')), 26);                // 25.5
  EXPECT_EQ(bulls::MessageColumn(std::string(79, '*')), 1);
}

}  // namespace
