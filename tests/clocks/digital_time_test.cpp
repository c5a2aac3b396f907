// The 12-hour form, the digit text and the chime's choice of tune, as rules and on the screen.
#include <string>

#include "clocks/digital_chime.h"
#include "clocks/digital_time.h"
#include "tests/clocks/digital_test_support.h"

namespace {

using namespace digital_test;

// Shared by the rule test and the on-screen test. SmallTextTest cuts time_text at fixed positions,
// so it must be HH:MM:SS with two digits in each part.
struct FormCase {
  const char* time_text;
  const char* twelve_hour;
};

// An afternoon hour below ten leads with a blank while a morning one keeps its zero: "13:05:00"
// becomes " 1:05:00", but "01:00:00" stays. 24:00:00 is listed because the clock reads so in the
// day's last half second.
const FormCase kForms[] = {
    {"00:15:07", "12:15:07"}, {"00:59:59", "12:59:59"}, {"01:00:00", "01:00:00"},
    {"09:41:07", "09:41:07"}, {"11:59:59", "11:59:59"}, {"12:30:00", "12:30:00"},
    {"13:05:00", " 1:05:00"}, {"21:59:59", " 9:59:59"}, {"22:00:00", "10:00:00"},
    {"23:59:59", "11:59:59"}, {"24:00:00", "12:00:00"},
};

TEST(DigitalTimeRules, TwelveHourForm) {
  for (const FormCase& c : kForms)
    EXPECT_EQ(digitalclock::TwelveHourForm(c.time_text), c.twelve_hour) << c.time_text;
}

// The leading blank has to survive, so that four characters remain, one for each cell: " 1:05:00"
// gives " 105".
TEST(DigitalTimeRules, DigitTextDropsTheColonAndTheSeconds) {
  EXPECT_EQ(digitalclock::DigitText("12:15:07"), "1215");
  EXPECT_EQ(digitalclock::DigitText(" 1:05:00"), " 105");
  EXPECT_EQ(digitalclock::DigitText("09:41:07"), "0941");
}

// Eleven notes and rests, then a G and a whole rest per strike, so twelve strikes make 11 + 2 * 12
// = 35 sounds.
std::string HourTune(int strikes) {
  std::string tune = "MBL4O2AFGC.P8CGAFP1P1";
  for (int i = 0; i < strikes; ++i) tune += "O2GP1";
  return tune;
}

TEST(DigitalTimeRules, ChimeTuneOfTheDigitText) {
  struct Case {
    const char* digits;
    std::string tune;
  };
  // The minutes decide: 00 strikes the hour, 15, 30 and 45 give one G, the rest nothing. "1050"
  // shows that a final zero is not enough.
  const Case cases[] = {
      {"1200", HourTune(12)}, {" 100", HourTune(1)}, {"0900", HourTune(9)}, {"1100", HourTune(11)},
      {"1215", "MBL4O2G"},    {" 730", "MBL4O2G"},   {"0945", "MBL4O2G"},   {"1201", ""},
      {"1259", ""},           {" 114", ""},          {" 116", ""},          {"1050", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(digitalclock::ChimeTune(c.digits), c.tune) << c.digits;
}

class SmallTextTest : public DigitalClockTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(SmallTextTest, RowOneColumnThirtyEight) {
  const FormCase& c = GetParam();
  const std::string t = c.time_text;
  StartAt(Hms(std::stoi(t.substr(0, 2)), std::stoi(t.substr(3, 2)), std::stoi(t.substr(6, 2))));
  // Before the half second, where the text would turn to the next second. The check runs inside
  // LeaveAt, which plays the script.
  script().At(0.2).Call([this, &c] {
    EXPECT_EQ(Cells(1, 37, 10), std::string(" ") + c.twelve_hour + " ");
    EXPECT_EQ(Cells(1, 1, 36), std::string(36, ' '));
  });
  LeaveAt(0.3);
}

// The last half second of the day reads 24:00:00.
INSTANTIATE_TEST_SUITE_P(
    Times, SmallTextTest,
    ::testing::Values(FormCase{"00:15:07", "12:15:07"}, FormCase{"09:41:07", "09:41:07"},
                      FormCase{"12:30:00", "12:30:00"}, FormCase{"13:05:00", " 1:05:00"},
                      FormCase{"22:00:00", "10:00:00"}, FormCase{"23:59:59", "11:59:59"}),
    [](const ::testing::TestParamInfo<FormCase>& info) {
      std::string name = info.param.time_text;
      // GoogleTest allows no colons in a parameter's name.
      std::erase(name, ':');
      return "At" + name;
    });

TEST_F(DigitalClockTest, InTheDaysLastHalfSecondTheTextReadsTwelve) {
  StartAt(Hms(23, 59, 59.6));
  script().At(0.2).Call([this] {
    EXPECT_EQ(SmallText(), "12:00:00");
    EXPECT_EQ(Point(kCellLeft[0] + 48, 200), kLit);  // the stem of the 1
    // x = 150 + 10 and y = 60 lie below the 2's top bar, in its stub.
    EXPECT_EQ(Point(kCellLeft[1] + 10, 60), kLit);   // the stub of the 2
  });
  LeaveAt(0.3);
}

TEST_F(DigitalClockTest, NineInTheMorningAndAfterNoonLeaveCellOneEmpty) {
  // The two starts give the digit texts "0941" and " 941"; the zero and the blank must both leave
  // cell 1 dark.
  for (double start : {Hms(9, 41, 7), Hms(21, 41, 7)}) {
    StartAt(start);
    script().At(0.2).Call([this] {
      for (int y = kCellTop; y <= kCellBottom; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(Point(x, y), kBackground) << x << "," << y;
      EXPECT_EQ(Point(kCellLeft[1] + 10, 300), kBackground);  // a 9 in cell 2
      EXPECT_EQ(Point(kCellLeft[1] + 88, 300), kLit);
    });
    LeaveAt(0.3);
  }
}

}  // namespace
