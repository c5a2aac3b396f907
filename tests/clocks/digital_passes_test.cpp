// The passes of the main loop: the colon's blink, which cells a change redraws, midnight,
// and F10.
#include <string>
#include <vector>

#include "tests/clocks/digital_test_support.h"

namespace {

using namespace digital_test;
using platform::RunResult;

TEST_F(DigitalClockTest, TheColonBlinksAndCellThreeLightsIt) {
  // From 10:19:56.0 the text turns at every half second: passes at 0, 0.5, 1.5, ...
  std::vector<std::string> seen;
  script().At(0.25).Call([&] { seen.push_back(Colon()); });
  for (int i = 1; i <= 6; ++i) script().At(i).Call([&] { seen.push_back(Colon()); });
  LeaveAt(6.2);
  // 10:19:56 lit by the first pass's cell 3, :57 lit, :58 dark, :59 lit, 10:20:00 dark but
  // cell 3 redrawn, so lit, :01 lit, :02 dark.
  EXPECT_EQ(seen, (std::vector<std::string>{"lit", "lit", "dark", "lit", "lit", "lit", "dark"}));
}

TEST_F(DigitalClockTest, WithinAMinuteOnlyTheTextAndTheColonChange) {
  StartAt(Hms(10, 19, 1));
  script().At(0.25).Call([&] {
    for (int d = 1; d <= 4; ++d) Mark(d);
  });
  script().At(58.25).Call([&] {
    EXPECT_EQ(SmallText(), "10:19:59");
    for (int d = 1; d <= 4; ++d) EXPECT_TRUE(Marked(d)) << d;
  });
  script().At(59.25).Call([&] {
    EXPECT_EQ(SmallText(), "10:20:00");
    EXPECT_TRUE(Marked(1));
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(3));
    EXPECT_FALSE(Marked(4));
  });
  LeaveAt(59.5);
}

struct ChangeCase {
  const char* name;
  double start_s;  // half a second before the change
  const char* before;
  const char* after;
  const char* cells;  // after the change
};

class ChangeTest : public DigitalClockTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeTest, EveryCellRedrawn) {
  const ChangeCase& c = GetParam();
  StartAt(c.start_s);
  script().At(0.25).Call([&] {
    EXPECT_EQ(SmallText(), c.before);
    for (int d = 1; d <= 4; ++d) Mark(d);
  });
  script().At(0.75).Call([&] {
    EXPECT_EQ(SmallText(), c.after);
    for (int d = 1; d <= 4; ++d) EXPECT_FALSE(Marked(d)) << d;
    ExpectCells(c.cells);
  });
  LeaveAt(1);
}

INSTANTIATE_TEST_SUITE_P(
    Hours, ChangeTest,
    ::testing::Values(ChangeCase{"OneOClock", Hms(12, 59, 59), "12:59:59", " 1:00:00", " 100"},
                      ChangeCase{"TenOClock", Hms(9, 59, 59), "09:59:59", "10:00:00", "1000"},
                      ChangeCase{"TenAtNight", Hms(21, 59, 59), " 9:59:59", "10:00:00", "1000"}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(DigitalClockTest, MidnightChangesOnlyOnceInTheDaysLastHalfSecond) {
  StartAt(Hms(23, 59, 59.2));
  std::string colon_at_last_half_second;
  script().At(0.1).Call([&] {
    EXPECT_EQ(SmallText(), "11:59:59");
    for (int d = 1; d <= 4; ++d) Mark(d);
  });
  // 23:59:59.5 reads 24:00:00: cells 2, 3 and 4 become 2, 0 and 0.
  script().At(0.5).Call([&] {
    EXPECT_EQ(SmallText(), "12:00:00");
    EXPECT_TRUE(Marked(1));
    for (int d = 2; d <= 4; ++d) EXPECT_FALSE(Marked(d)) << d;
    ExpectCells("?200");
    for (int d = 1; d <= 4; ++d) Mark(d);
    colon_at_last_half_second = Colon();
  });
  // 00:00:00 is the same 12-hour text: no cell changes and the colon keeps its state.
  script().At(1.0).Call([&] {
    EXPECT_EQ(SmallText(), "12:00:00");
    for (int d = 1; d <= 4; ++d) EXPECT_TRUE(Marked(d)) << d;
    EXPECT_EQ(Colon(), colon_at_last_half_second);
  });
  // 00:00:01 blinks again.
  script().At(1.5).Call([&] {
    EXPECT_EQ(SmallText(), "12:00:01");
    EXPECT_NE(Colon(), colon_at_last_half_second);
  });
  LeaveAt(1.6);
}

TEST_F(DigitalClockTest, StartUpScreen) {
  script().At(0.25).Call([&] {
    const platform::Frame& f = machine->screen().frame();
    EXPECT_EQ(f.palette()[kBackground], 0x1000);
    EXPECT_EQ(f.palette()[kLit], 0x153F15);  // the standard light green
    EXPECT_FALSE(machine->text().cursor_shown());
    EXPECT_EQ(SmallText(), "10:19:56");
    EXPECT_TRUE(kzo_test::TextInColour(*machine, 1, 38, 8, 15));
  });
  LeaveAt(0.3);
}

TEST_F(DigitalClockTest, FTenClearsTheScreenAndStartsTheMenu) {
  script().At(2.7).Extended(platform::scan::kF10);
  RunResult r = Run();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
  EXPECT_EQ(CountColour(kBackground), platform::Frame::kWidth * platform::Frame::kHeight);
}

}  // namespace
