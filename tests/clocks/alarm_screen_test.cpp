// The clock screen as drawn: case, roof, face, numerals, labels, hands, time and date lines.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "clocks/alarm_dial.h"
#include "platform/format.h"
#include "tests/clocks/alarm_test_support.h"

namespace {

using alarm_test::Hms;
using namespace alarm_test;

class AlarmScreenTest : public AlarmClockTest {};

TEST_F(AlarmScreenTest, CaseRoofFaceAndNumerals) {
  script().At(0.5).Call([this] {
    // The roof removes the case's top corners above its slopes.
    for (auto [x, y] : {std::pair{245, 16}, {92, 150}, {549, 150}, {550, 463}})
      EXPECT_EQ(Point(x, y), kBackground) << x << "," << y;
    for (auto [x, y] : {std::pair{250, 16}, {95, 200}, {549, 160}})
      EXPECT_EQ(Point(x, y), kCase) << x << "," << y;
    EXPECT_EQ(Point(320, 51), kOutline);
    EXPECT_EQ(Point(115, 240), kOutline);
    EXPECT_EQ(Point(320, 40), kCase);
    EXPECT_EQ(Point(200, 300), kFace);
    EXPECT_EQ(CountColour(kNumeral), 488);
    const platform::Frame& f = machine->screen().frame();
    EXPECT_EQ(f.palette()[kBackground], 0x3F0000);
    EXPECT_EQ(f.palette()[kOutline], 0);
    EXPECT_EQ(f.palette()[kFace], 0x20);
    EXPECT_EQ(f.palette()[kCase], 0x710);
    // The numerals, the second hand and the other hands and texts keep the standard colours.
    EXPECT_EQ(f.palette()[kNumeral], 0x3F3F15);
    EXPECT_EQ(f.palette()[kSecondHand], 0x153F3F);
    EXPECT_EQ(f.palette()[kHand], 0x3F3F3F);
    // The numerals' images leave nothing behind in the top-left cells.
    EXPECT_EQ(Cells(1, 1, 4), "    ");
  });
  LeaveAt(1);
}

TEST_F(AlarmScreenTest, NumeralsShowAtTheirCorners) {
  script().At(0.5).Call([this] {
    // Each numeral's image, XOR-stamped, has colour 11 only inside its own 24 x 17 box.
    const int xs[] = {404, 474, 499, 474, 404, 309, 214, 144, 119, 141, 211, 306};
    const int ys[] = {85, 149, 237, 325, 389, 413, 389, 325, 237, 149, 85, 61};
    int inside = 0;
    for (int i = 0; i < 12; ++i) {
      int n = 0;
      for (int y = ys[i]; y < ys[i] + 17; ++y)
        for (int x = xs[i]; x < xs[i] + 24; ++x) n += Point(x, y) == kNumeral;
      EXPECT_GT(n, 0) << i + 1;
      inside += n;
    }
    EXPECT_EQ(inside, CountColour(kNumeral));
  });
  LeaveAt(1);
}

TEST_F(AlarmScreenTest, EveryNumeralShowsItsNumberInColourEleven) {
  // At 03:00:20 no hand reaches a numeral's box.
  StartAt(Hms(3, 0, 19.6));
  script().At(0.5).Call([this] {
    int glyph_pixels = 0;
    for (int i = 1; i <= 12; ++i) {
      // The image of " i": a blank cell, then the digits, 24 x 17 pixels from the corner.
      const std::string shown = " " + std::to_string(i) + "  ";
      const alarmclock::Corner at = alarmclock::NumeralCorner(i);
      int wrong = 0;
      for (int dy = 0; dy < 17; ++dy)
        for (int dx = 0; dx < 24; ++dx) {
          const unsigned char c = static_cast<unsigned char>(shown[dx / 8]);
          const bool on = dy < 16 && (platform::Glyph(c)[dy] >> (7 - dx % 8)) & 1;
          glyph_pixels += on;
          wrong += (Point(at.x + dx, at.y + dy) == kNumeral) != on;
        }
      EXPECT_EQ(wrong, 0) << "numeral " << i << " at " << at.x << "," << at.y;
    }
    EXPECT_EQ(CountColour(kNumeral), glyph_pixels);
  });
  LeaveAt(1);
}

TEST_F(AlarmScreenTest, APassRedrawsOnlyTheHandsAndTheTimeAndDateLines) {
  // From 03:00:00 to 03:00:05 the second hand sweeps from 12 to 1 o'clock, clear of these.
  StartAt(Hms(2, 59, 59.6));
  // The roof's background, the case, the outline, the face, a key label's cell, the state
  // line's cell, and the first stroke pixel of the numeral 7 (its glyph in the second cell).
  std::vector<std::pair<int, int>> marks = {{50, 50},   {100, 300}, {320, 51},
                                            {250, 350}, {24, 16},   {280, 0}};
  const alarmclock::Corner seven = alarmclock::NumeralCorner(7);
  const unsigned char* glyph = platform::Glyph('7');
  for (int y = 0; y < 16 && marks.size() == 6; ++y)
    for (int x = 0; x < 8 && marks.size() == 6; ++x)
      if ((glyph[y] >> (7 - x)) & 1) marks.push_back({seven.x + 8 + x, seven.y + y});
  script().At(0.5).Call([&] {
    EXPECT_EQ(Point(marks.back().first, marks.back().second), kNumeral);
    for (auto [x, y] : marks) MarkPixel(x, y);
  });
  script().At(5.5).Call([&] {
    EXPECT_EQ(TimeLine(), "  3:00:05 ");
    for (auto [x, y] : marks) EXPECT_TRUE(PixelMarked(x, y)) << x << "," << y;
  });
  LeaveAt(6);
}

TEST_F(AlarmScreenTest, KeyLabelsAndStatusLines) {
  script().At(0.5).Call([this] {
    EXPECT_EQ(Cells(2, 4, 16), "F1. Alarm ON/OFF");
    EXPECT_EQ(StateLine(), "ALARM  OFF");
    EXPECT_EQ(TimeField(), std::string(10, ' '));
    EXPECT_EQ(Cells(2, 64, 13), "F2. set alarm");
    // Every text in colour 15 on cells of the background colour.
    for (auto [row, col, count] :
         {std::tuple{2, 4, 16}, {1, 36, 10}, {2, 36, 10}, {2, 64, 13}, {28, 15, 10}, {28, 57, 10}})
      EXPECT_TRUE(kzo_test::TextInColour(*machine, row, col, count, kHand)) << row << "," << col;
    // The text cells lie over the case and show the background colour there.
    EXPECT_EQ(Point(36 * 8 - 8, 16), kBackground);
    EXPECT_EQ(Point(14 * 8, 27 * 16), kBackground);  // the time line's leading blank
    EXPECT_EQ(Point(14 * 8 - 1, 27 * 16), kCase);
    EXPECT_EQ(Point(66 * 8, 27 * 16 + 8), kCase);  // just after the date
  });
  LeaveAt(1);
}

TEST_F(AlarmScreenTest, AfterSetAlarmTheScreenIsBuiltAfresh) {
  script().At(0.5).Extended(platform::scan::kF2);
  script().After(0.5).Call([this] {
    EXPECT_EQ(Cells(1, 1, 36), "At what time is the alarm to sound? ");
    EXPECT_TRUE(kzo_test::TextInColour(*machine, 1, 1, 36, kHand));
    EXPECT_EQ(CountColour(kNumeral), 0);
  });
  script().Line("07:30");
  script().After(0.2).Call([this] {
    EXPECT_EQ(CountColour(kNumeral), 488);
    EXPECT_EQ(TimeField(), " 07:30:00 ");
    EXPECT_TRUE(kzo_test::TextInColour(*machine, 2, 36, 10, kHand));
    EXPECT_EQ(StateLine(), "ALARM  OFF");
    EXPECT_EQ(Point(245, 16), kBackground);
    EXPECT_EQ(Point(250, 16), kCase);
  });
  // The next pass brings the hands back on the fresh face.
  script().After(1).Call([this] {
    EXPECT_GT(CountColour(kSecondHand), 0);
    EXPECT_EQ(Point(320, 100), kHand);
    EXPECT_EQ(TimeLine(), " 12:00:02 ");
  });
  LeaveAt(2);
}

TEST_F(AlarmScreenTest, HandsAtThreeOClockAndFifteenSeconds) {
  StartAt(Hms(3, 0, 13.6));
  script().At(1.5).Call([this] {
    EXPECT_EQ(TimeLine(), "  3:00:15 ");
    for (int x = 321; x <= 430; ++x) EXPECT_EQ(Point(x, 240), kHand) << x;
    for (int x = 431; x <= 485; ++x) EXPECT_EQ(Point(x, 240), kSecondHand) << x;
    EXPECT_EQ(Point(486, 240), kFace);
    // The minute hand straight up to radius 150.
    for (int y = 90; y <= 240; ++y) EXPECT_EQ(Point(320, y), kHand) << y;
    EXPECT_EQ(Point(320, 89), kFace);
  });
  LeaveAt(2);
}

TEST_F(AlarmScreenTest, OnTheFirstPassTheErasesAtPositionZeroFallOnTheFreshFace) {
  StartAt(Hms(3, 0, 14.6));
  script().At(0.5).Call([this] {
    // The hour hand's erase at 0 (radius 110) comes after the minute hand at 0 is drawn.
    for (int y = 90; y < 130; ++y) EXPECT_EQ(Point(320, y), kHand) << y;
    for (int y = 130; y < 240; ++y) EXPECT_EQ(Point(320, y), kFace) << y;
    for (int x = 431; x <= 485; ++x) EXPECT_EQ(Point(x, 240), kSecondHand) << x;
  });
  // The next pass draws the minute hand whole again.
  script().At(1.5).Call([this] {
    for (int y = 90; y <= 240; ++y) EXPECT_EQ(Point(320, y), kHand) << y;
  });
  LeaveAt(2);
}

struct TipCase {
  double second;
  int x, y;            // the tip
  int near_x, near_y;  // the pixel an exact half would have given
};

class SecondHandTipTest : public AlarmClockTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(SecondHandTipTest, EndsOnThePixelTheDialArithmeticGives) {
  const TipCase& c = GetParam();
  StartAt(Hms(3, 0, c.second - 0.4));
  script().At(0.5).Call([this, &c] {
    EXPECT_EQ(Point(c.x, c.y), kSecondHand);
    EXPECT_EQ(Point(c.near_x, c.near_y), kFace);
  });
  LeaveAt(1);
}

INSTANTIATE_TEST_SUITE_P(Seconds, SecondHandTipTest,
                         ::testing::Values(TipCase{10, 463, 157, 463, 158},
                                           TipCase{25, 403, 383, 402, 383},
                                           TipCase{40, 177, 323, 177, 322},
                                           TipCase{50, 177, 158, 177, 157},
                                           TipCase{55, 237, 97, 238, 97}),
                         [](const ::testing::TestParamInfo<TipCase>& info) {
                           return std::to_string(static_cast<int>(info.param.second)) + "s";
                         });

TEST_F(AlarmScreenTest, AStartInSecondZeroShowsNoSecondHandUntilTheNext) {
  StartAt(Hms(3, 0, 59.6));
  script().At(0.5).Call([this] {
    EXPECT_EQ(TimeLine(), "  3:01:00 ");
    EXPECT_EQ(CountColour(kSecondHand), 0);
  });
  script().At(1.5).Call([this] { EXPECT_GT(CountColour(kSecondHand), 0); });
  LeaveAt(2);
}

TEST_F(AlarmScreenTest, MinuteAndHourHandsStayWholeWhereTheErasedSecondHandCrossedThem) {
  // 03:00:00 puts the second hand over the minute hand; 03:00:01 erases it.
  StartAt(Hms(2, 59, 58.6));
  script().At(1.2).Call([this] {
    EXPECT_EQ(TimeLine(), "  3:00:00 ");
    EXPECT_EQ(Point(320, 80), kSecondHand);
    EXPECT_EQ(Point(320, 100), kHand);
  });
  script().At(2.2).Call([this] {
    for (int y = 90; y <= 240; ++y) EXPECT_EQ(Point(320, y), kHand) << y;
    for (int y = 75; y < 90; ++y) EXPECT_EQ(Point(320, y), kFace) << y;
    for (int x = 320; x <= 430; ++x) EXPECT_EQ(Point(x, 240), kHand) << x;
  });
  // 03:00:15 and 03:00:16: the second hand passes over the hour hand.
  script().At(17.2).Call([this] {
    EXPECT_EQ(TimeLine(), "  3:00:16 ");
    for (int x = 320; x <= 430; ++x) EXPECT_EQ(Point(x, 240), kHand) << x;
    for (int x = 431; x <= 486; ++x) EXPECT_EQ(Point(x, 240), kFace) << x;
    for (int y = 90; y <= 240; ++y) EXPECT_EQ(Point(320, y), kHand) << y;
  });
  LeaveAt(18);
}

TEST_F(AlarmScreenTest, PixelsTheOldAndNewSecondHandShareEndInTheFaceColour) {
  // 30 s points straight down; 31 s leaves the centre along the same pixels for a few rows.
  StartAt(Hms(3, 0, 29.6));
  script().At(1.2).Call([this] {
    EXPECT_EQ(TimeLine(), "  3:00:31 ");
    EXPECT_EQ(Point(320, 242), kFace);
    EXPECT_EQ(Point(320, 300), kFace);
    alarmclock::DialPoint tip = alarmclock::DialAt(31, 165);
    EXPECT_EQ(Point(static_cast<int>(platform::RoundHalfEven(tip.x)),
                    static_cast<int>(platform::RoundHalfEven(tip.y))),
              kSecondHand);
  });
  LeaveAt(2);
}

TEST_F(AlarmScreenTest, TheHourHandMovesOnEveryMinute) {
  // At 03:00 the hour hand points right; a minute on it is 1/12 of a dial unit further.
  StartAt(Hms(3, 0, 58.6));
  script().At(0.5).Call([this] { EXPECT_EQ(Point(430, 240), kHand); });
  script().At(1.5).Call([this] {
    alarmclock::DialPoint tip = alarmclock::DialAt(15 + 1.0 / 12, 110);
    EXPECT_EQ(Point(static_cast<int>(platform::RoundHalfEven(tip.x)),
                    static_cast<int>(platform::RoundHalfEven(tip.y))),
              kHand);
    EXPECT_EQ(Point(430, 240), kFace);
  });
  LeaveAt(2);
}

struct TimeLineCase {
  const char* name;
  double start_s;
  const char* line;
};

class TimeLineTest : public AlarmClockTest, public ::testing::WithParamInterface<TimeLineCase> {};

TEST_P(TimeLineTest, TwelveHourFormWithoutAmOrPm) {
  StartAt(GetParam().start_s);
  script().At(0.2).Call([this] { EXPECT_EQ(TimeLine(), GetParam().line); });
  LeaveAt(0.3);
}

INSTANTIATE_TEST_SUITE_P(
    Hours, TimeLineTest,
    ::testing::Values(TimeLineCase{"QuarterPastMidnight", Hms(0, 15, 7), "  0:15:07 "},
                      TimeLineCase{"Noon", Hms(12, 0, 0), " 12:00:00 "},
                      TimeLineCase{"AfterOne", Hms(13, 5, 0), "  1:05:00 "},
                      TimeLineCase{"Evening", Hms(23, 59, 58.6), " 11:59:59 "},
                      TimeLineCase{"LastHalfSecond", Hms(23, 59, 59.6), " 12:00:00 "}),
    [](const ::testing::TestParamInfo<TimeLineCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(AlarmScreenTest, TheDateTurnsAtMidnight) {
  StartOnDate(Hms(23, 59, 58), 2026, 12, 31);
  script().At(0.2).Call([this] {
    EXPECT_EQ(DateLine(), "12-31-2026");
    EXPECT_EQ(TimeLine(), " 11:59:58 ");
  });
  // Last half second of the day: "24:00:00", still the old date.
  script().At(1.7).Call([this] {
    EXPECT_EQ(TimeLine(), " 12:00:00 ");
    EXPECT_EQ(DateLine(), "12-31-2026");
  });
  // 00:00:00 is second 0 again after 24:00:00's second 0: no second hand in it.
  script().At(2.2).Call([this] {
    EXPECT_EQ(TimeLine(), "  0:00:00 ");
    EXPECT_EQ(DateLine(), "01-01-2027");
    EXPECT_EQ(CountColour(kSecondHand), 0);
  });
  script().At(2.7).Call([this] { EXPECT_GT(CountColour(kSecondHand), 0); });
  LeaveAt(3);
}

}  // namespace
