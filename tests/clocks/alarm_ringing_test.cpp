// The alarm: F1's switch, F2's typed time, the twenty beeps, and F10 from every place.
#include <string>

#include "tests/clocks/alarm_test_support.h"

namespace {

using namespace alarm_test;
using platform::RunResult;
using platform::scan::kF1;
using platform::scan::kF10;
using platform::scan::kF2;

// 36 characters with the closing blank, which is why the tests read 36 cells and find typed text
// from column 37 on.
constexpr const char* kPrompt = "At what time is the alarm to sound? ";

class AlarmTest : public AlarmClockTest {
 protected:
  // F2 at t, the line typed at the prompt.
  void SetAlarmAt(double t_s, const std::string& typed) {
    script().At(t_s).Extended(kF2);
    // Typing waits for the prompt to be on the screen rather than for a fixed time. A following
    // After counts from this line, not from the start.
    script().When([this] { return Cells(1, 1, 36) == kPrompt; }).Line(typed);
  }
  // 07:29:50.2 at the start, the alarm set to 07:30:00 and switched on within the first
  // second: the time text reads 07:30:00 from 9.3 s on.
  void AlarmOnForHalfPastSeven() {
    StartAt(Hms(7, 29, 50.2));
    SetAlarmAt(0.5, "07:30");
    script().After(0.1).Extended(kF1);
  }
  // The time text rounds to the nearest second, so it first reads 07:30:00 at 07:29:59.5, and 59.5
  // - 50.2 = 9.3.
  static constexpr double kRinging_s = 9.3;
};

TEST_F(AlarmTest, FOneSwitchesTheAlarmOnAndOff) {
  script().At(0.5).Call([this] { EXPECT_EQ(StateLine(), "ALARM  OFF"); });
  script().Extended(kF1);
  script().After(0.1).Call([this] { EXPECT_EQ(StateLine(), "ALARM   ON"); });
  script().Extended(kF1);
  script().After(0.1).Call([this] { EXPECT_EQ(StateLine(), "ALARM  OFF"); });
  LeaveAt(1);
  EXPECT_TRUE(BeepStarts().empty());
}

struct TypedCase {
  const char* name;
  const char* typed;
  const char* field;  // row 2, column 36 after the screen is back
  bool rings;         // at 07:30:00 with the alarm on
};

class TypedTimeTest : public AlarmTest, public ::testing::WithParamInterface<TypedCase> {};

// Each line is typed before the alarm time, then the alarm is switched on, so the field and the
// ringing both follow from the same typed text.
TEST_P(TypedTimeTest, TheLineLaidOverTheZeroTime) {
  const TypedCase& c = GetParam();
  StartAt(Hms(7, 29, 50.2));
  SetAlarmAt(0.5, c.typed);
  script().After(0.1).Extended(kF1);
  script().After(0.1).Call([this, &c] {
    EXPECT_EQ(TimeField(), c.field);
    EXPECT_EQ(StateLine(), "ALARM   ON");
  });
  // Twenty beeps a quarter of a second apart end about 14.3 s in, so leaving at 20 s counts a
  // complete ringing.
  LeaveAt(20);
  EXPECT_EQ(BeepStarts().size(), c.rings ? 20u : 0u);
}

// A line rings when its laid-over form equals the clock's text: "07:30:001" is cut to eight
// characters and rings, while 7:300:00 is a text the clock never shows. The empty line leaves the
// field blank and stands for midnight, far from this start.
INSTANTIATE_TEST_SUITE_P(
    Lines, TypedTimeTest,
    ::testing::Values(TypedCase{"HoursAndMinutes", "07:30", " 07:30:00 ", true},
                      TypedCase{"OneDigitHour", "7:30", " 7:300:00 ", false},
                      TypedCase{"TooLong", "07:30:001", " 07:30:00 ", true},
                      TypedCase{"TooLongNeverComes", "12:34:567", " 12:34:56 ", false},
                      TypedCase{"BlanksAroundDropped", "  07:30:00  ", " 07:30:00 ", true},
                      TypedCase{"Empty", "", "          ", false}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// A comma makes the input refuse the line. The refused text stays on row 1, the message takes row
// 2 and the prompt returns on row 3, where the next line is accepted.
TEST_F(AlarmTest, ACommaAsksAgain) {
  SetAlarmAt(0.5, "7,30");
  script().After(0.1).Call([this] {
    EXPECT_EQ(Cells(1, 1, 40), std::string(kPrompt) + "7,30");
    EXPECT_EQ(Cells(2, 1, 15), "Redo from start");
    EXPECT_EQ(Cells(3, 1, 36), kPrompt);
  });
  script().Line("08:15");
  script().After(0.1).Call([this] { EXPECT_EQ(TimeField(), " 08:15:00 "); });
  LeaveAt(2);
}

// The running clock leaves "07" waiting in the keyboard buffer, so the prompt opens with it
// already typed and ":45" completes 07:45.
TEST_F(AlarmTest, KeysTypedWhileTheClockRunsComeFirstInTheLine) {
  script().At(0.5).Type("07");
  script().After(0.1).Extended(kF2);
  script().When([this] { return Cells(1, 1, 38) == std::string(kPrompt) + "07"; }).Line(":45");
  script().After(0.1).Call([this] { EXPECT_EQ(TimeField(), " 07:45:00 "); });
  LeaveAt(2);
}

TEST_F(AlarmTest, TwentyBeepsWhileTheClockStandsStillThenOff) {
  AlarmOnForHalfPastSeven();
  // 07:29:59.5 reads 07:30:00: the ringing starts; 2 s into it the time line stands still.
  script().At(kRinging_s + 2).Call([this] {
    EXPECT_EQ(TimeLine(), "  7:30:00 ");
    EXPECT_EQ(StateLine(), "ALARM   ON");
  });
  // The clock resumes after the twentieth beep: 5.2 s past 07:29:59.5 is 07:30:04.7, which reads
  // 7:30:05. The alarm has switched itself off but keeps its time.
  script().At(kRinging_s + 5.2).Call([this] {
    EXPECT_EQ(TimeLine(), "  7:30:05 ");
    EXPECT_EQ(StateLine(), "ALARM  OFF");
    EXPECT_EQ(TimeField(), " 07:30:00 ");
  });
  LeaveAt(16);
  const std::vector<double> beeps = BeepStarts();
  ASSERT_EQ(beeps.size(), 20u);
  EXPECT_NEAR(beeps[0], kRinging_s, 0.01);
  for (size_t i = 1; i < beeps.size(); ++i) EXPECT_NEAR(beeps[i] - beeps[i - 1], 0.25, 1e-9) << i;
  for (const platform::SoundItem& s : hb->sounds()) EXPECT_EQ(s.freq_hz, 800);
}

TEST_F(AlarmTest, OffTheTimeComesAndNothingHappens) {
  StartAt(Hms(7, 29, 50.2));
  SetAlarmAt(0.5, "07:30");
  // 12 s in is 07:30:02.2, past the set time, and F1 was never pressed.
  script().At(12).Call([this] { EXPECT_EQ(StateLine(), "ALARM  OFF"); });
  LeaveAt(13);
  EXPECT_TRUE(BeepStarts().empty());
}

TEST_F(AlarmTest, AfterTheRingingFOneSwitchesOnAgainWithTheSameTime) {
  AlarmOnForHalfPastSeven();
  // At 15 s the clock is at 07:30:05.2, so the alarm is on again but its time has gone by, and the
  // count stays at twenty.
  script().At(15).Extended(kF1);
  script().After(0.1).Call([this] {
    EXPECT_EQ(StateLine(), "ALARM   ON");
    EXPECT_EQ(TimeField(), " 07:30:00 ");
  });
  LeaveAt(16);
  EXPECT_EQ(BeepStarts().size(), 20u);
}

TEST_F(AlarmTest, FOneDuringTheRingingSwitchesButTheRingingRunsToItsEnd) {
  AlarmOnForHalfPastSeven();
  script().At(kRinging_s + 1).Extended(kF1);
  script().After(0.3).Call([this] {
    EXPECT_EQ(StateLine(), "ALARM  OFF");
    EXPECT_EQ(TimeLine(), "  7:30:00 ");
  });
  // The end of the ringing sets the alarm off instead of toggling it; a toggle would show ON here
  // after the F1 above.
  script().At(kRinging_s + 5.2).Call([this] { EXPECT_EQ(StateLine(), "ALARM  OFF"); });
  LeaveAt(16);
  EXPECT_EQ(BeepStarts().size(), 20u);
}

// Beeps start at 0, 0.25, 0.5, 0.75 and 1 s, so F2 at 1.1 s drops the other fifteen. The alarm
// stays on because the ringing never reaches the end that would switch it off, and the new time
// can ring without another F1.
TEST_F(AlarmTest, FTwoDuringTheRingingDropsTheRestAndKeepsTheAlarmOn) {
  AlarmOnForHalfPastSeven();
  SetAlarmAt(kRinging_s + 1.1, "07:31");
  script().After(0.1).Call([this] {
    EXPECT_EQ(StateLine(), "ALARM   ON");
    EXPECT_EQ(TimeField(), " 07:31:00 ");
  });
  // 07:30:59.5 reads 07:31:00: twenty beeps for the new time.
  LeaveAt(kRinging_s + 60 + 6);
  const std::vector<double> beeps = BeepStarts();
  // Five beeps had sounded when F2 came.
  ASSERT_EQ(beeps.size(), 5u + 20u);
  EXPECT_NEAR(beeps[5], kRinging_s + 60, 0.01);
}

TEST_F(AlarmTest, ATimeMissedWhileThePromptIsOpenLeavesTheAlarmOn) {
  AlarmOnForHalfPastSeven();
  // The prompt stays open over 07:30:00.
  script().At(8).Extended(kF2);
  // Withholding the line until 07:30:02.2 keeps the prompt open across the alarm's second. That
  // second is not made up for, and entering the same time again does not ring late.
  script().At(12).Line("07:30");
  script().After(0.1).Call([this] {
    EXPECT_EQ(StateLine(), "ALARM   ON");
    EXPECT_EQ(TimeLine(), "  7:30:02 ");
  });
  LeaveAt(13);
  EXPECT_TRUE(BeepStarts().empty());
}

// The empty line counts as 00:00:00 although the field shows blanks. From 23:59:50.2 midnight is
// 9.8 s away, half a second after the text turns to 24:00:00.
TEST_F(AlarmTest, AnEmptyTimeShowsBlanksYetRingsAtMidnight) {
  StartAt(Hms(23, 59, 50.2));
  SetAlarmAt(0.5, "");
  script().After(0.1).Extended(kF1);
  script().After(0.1).Call([this] {
    EXPECT_EQ(TimeField(), std::string(10, ' '));
    EXPECT_EQ(StateLine(), "ALARM   ON");
  });
  LeaveAt(16);
  const std::vector<double> beeps = BeepStarts();
  ASSERT_EQ(beeps.size(), 20u);
  // "24:00:00" in the day's last half second is not "00:00:00"; midnight is.
  EXPECT_NEAR(beeps[0], 9.8, 0.01);  // 00:00:00.0
}

// Here the typed text matches 24:00:00 itself, so the ringing starts half a second before
// midnight.
TEST_F(AlarmTest, TwentyFourHundredRingsInTheDaysLastHalfSecond) {
  StartAt(Hms(23, 59, 50.2));
  SetAlarmAt(0.5, "24:00:00");
  script().After(0.1).Extended(kF1);
  LeaveAt(16);
  const std::vector<double> beeps = BeepStarts();
  ASSERT_EQ(beeps.size(), 20u);
  EXPECT_NEAR(beeps[0], 9.3, 0.01);  // 23:59:59.5
}

// F2 pressed inside the prompt waits until Enter ends the line. The second prompt is told from the
// first by the blank in column 37, where the first still shows the "0" of "08". The later line
// wins, so the field reads 09:00:00.
TEST_F(AlarmTest, FTwoInThePromptOpensItAgainAfterEnter) {
  script().At(0.5).Extended(kF2);
  script().When([this] { return Cells(1, 1, 36) == kPrompt; }).Type("08");
  script().Extended(kF2);
  script().Line(":00");
  // The first line is in; the second prompt stands on a cleared screen.
  script()
      .When([this] { return Cells(1, 1, 36) == kPrompt && Cells(1, 37, 1) == " "; })
      .Line("09:00");
  script().After(0.1).Call([this] { EXPECT_EQ(TimeField(), " 09:00:00 "); });
  LeaveAt(3);
}

TEST_F(AlarmTest, FOneInThePromptTogglesAfterEnter) {
  script().At(0.5).Extended(kF2);
  script().When([this] { return Cells(1, 1, 36) == kPrompt; }).Type("08");
  script().Extended(kF1);
  // F1 leaves the half-typed line as it was; the switch takes effect once Enter has closed the
  // prompt.
  script().After(0.1).Call([this] { EXPECT_EQ(Cells(1, 1, 38), std::string(kPrompt) + "08"); });
  script().Line(":00");
  script().After(0.1).Call([this] {
    EXPECT_EQ(StateLine(), "ALARM   ON");
    EXPECT_EQ(TimeField(), " 08:00:00 ");
  });
  LeaveAt(3);
}

TEST_F(AlarmTest, FTenInTheLoopClearsTheScreenAndStartsTheMenu) {
  script().At(0.5).Extended(kF10);
  RunResult r = Run();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
  // Each pixel of the frame must have the background attribute, so nothing of the clock remains
  // when the menu starts.
  EXPECT_EQ(CountColour(kBackground), platform::Frame::kWidth * platform::Frame::kHeight);
}

TEST_F(AlarmTest, FTenInThePromptLeavesAfterEnter) {
  double entered_s = -1;
  script().At(0.5).Extended(kF2);
  script().When([this] { return Cells(1, 1, 36) == kPrompt; }).Type("08");
  script().Extended(kF10);
  script().After(1).Call([this] { EXPECT_EQ(Cells(1, 1, 38), std::string(kPrompt) + "08"); });
  // The time is noted just before Enter is sent, so the check below shows that the program ends at
  // Enter and not at the F10 a second earlier.
  script().Call([&] { entered_s = hb->now(); }).Key('\r');
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kStarted);
  EXPECT_NEAR(hb->now(), entered_s, 0.01);
}

// At 1.1 s the fifth beep, begun at 1 s, is under way; leaving after it means the sixth, due at
// 1.25 s, never starts.
TEST_F(AlarmTest, FTenInTheRingingLeavesAfterTheBeepUnderWay) {
  AlarmOnForHalfPastSeven();
  script().At(kRinging_s + 1.1).Extended(kF10);
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(BeepStarts().size(), 5u);
}

}  // namespace
