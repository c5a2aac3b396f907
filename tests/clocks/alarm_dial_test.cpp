/*
 * Checks the alarm clock's dial arithmetic and text handling without running the clock. The angle
 * tests fix the dial's direction and range; the corner and tip tests then pin the pixels where the
 * numerals and the second hand land. The last two tests cover text: a time string turned into hand
 * positions, and a typed time laid over zeros.
 */
#include <gtest/gtest.h>

#include <string>

#include "clocks/alarm_dial.h"
#include "clocks/alarm_setting.h"
#include "platform/format.h"

namespace {

using alarmclock::ClockAngle;
using alarmclock::kPi;

TEST(ClockAngleTest, QuarterPositionsPointUpRightDownAndLeft) {
  EXPECT_DOUBLE_EQ(ClockAngle(0), kPi / 2);
  EXPECT_EQ(ClockAngle(15), 0.0);
  EXPECT_DOUBLE_EQ(ClockAngle(30), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(ClockAngle(45), kPi);
}

TEST(ClockAngleTest, StaysWithinOneTurn) {
  for (double n = 0; n < 60; n += 0.25) {
    EXPECT_GE(ClockAngle(n), 0) << n;
    EXPECT_LT(ClockAngle(n), 2 * kPi) << n;
  }
}

TEST(NumeralCornerTest, TheTwelveCorners) {
  const int xs[] = {404, 474, 499, 474, 404, 309, 214, 144, 119, 141, 211, 306};
  const int ys[] = {85, 149, 237, 325, 389, 413, 389, 325, 237, 149, 85, 61};
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(alarmclock::NumeralCorner(i).x, xs[i - 1]) << i;
    EXPECT_EQ(alarmclock::NumeralCorner(i).y, ys[i - 1]) << i;
  }
}

struct TipCase {
  double second;
  int x, y;
};

// The constant's small error, not an exact half, decides the pixel.
TEST(DialAtTest, SecondHandTipsWhereAHalfIsNearlyExact) {
  // Second 10 lies 30 degrees above the horizontal, so y is about 240 - 165 / 2 = 157.5. Half-even
  // rounding of an exact half would give 158, yet 157 is expected.
  const TipCase cases[] = {
      {10, 463, 157}, {25, 403, 383}, {40, 177, 323}, {50, 177, 158}, {55, 237, 97}};
  for (const TipCase& c : cases) {
    alarmclock::DialPoint p = alarmclock::DialAt(c.second, 165);
    EXPECT_EQ(platform::RoundHalfEven(p.x), c.x) << c.second;
    EXPECT_EQ(platform::RoundHalfEven(p.y), c.y) << c.second;
  }
}

struct PositionCase {
  const char* time;
  double s, m, h, shown_hour;
};

TEST(PositionsOfTest, SecondsMinutesAndTheHourHandMovingEveryMinute) {
  // The hour hand moves five dial units an hour and a twelfth of a unit a minute, so 13:05 gives 5
  // + 5/12. Midnight shows hour 0 as 00 but 12 as 24.
  const PositionCase cases[] = {
      {"00:15:07", 7, 15, 1.25, 0},
      {"03:00:15", 15, 0, 15, 3},
      {"12:00:00", 0, 0, 0, 12},
      {"13:05:00", 0, 5, 5 + 5.0 / 12, 1},
      {"23:59:59", 59, 59, 55 + 59.0 / 12, 11},
      {"24:00:00", 0, 0, 0, 12},
  };
  for (const PositionCase& c : cases) {
    alarmclock::HandPositions p = alarmclock::PositionsOf(c.time);
    EXPECT_EQ(p.s, c.s) << c.time;
    EXPECT_EQ(p.m, c.m) << c.time;
    EXPECT_DOUBLE_EQ(p.h, c.h) << c.time;
    EXPECT_EQ(p.shown_hour, c.shown_hour) << c.time;
  }
}

// "7:30" covers four characters and leaves "0:00" behind it, hence 7:300:00; a ninth character is
// dropped.
TEST(LaidOverNoAlarmTimeTest, TypedCharactersReplaceTheZeroTimeOneForOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"07:30", "07:30:00"}, {"7:30", "7:300:00"},     {"12:34:567", "12:34:56"},
      {"", "00:00:00"},      {"24:00:00", "24:00:00"}, {"x", "x0:00:00"},
  };
  for (const auto& [typed, time] : cases)
    EXPECT_EQ(alarmclock::LaidOverNoAlarmTime(typed), time) << typed;
}

}  // namespace
