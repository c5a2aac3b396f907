#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include "shows/palette_colour.h"
#include "tests/shows/flower_machine.h"

namespace {

using flower_test::kSetWait_s;
using flower_test::kTick_s;
using platform::RunResult;
using Colours = std::array<int32_t, 16>;

constexpr int32_t kDarkBlue = PaletteColour(0, 0, 16);
constexpr int32_t kRed = PaletteColour(63, 0, 0), kGreen = PaletteColour(0, 63, 0),
                  kBlue = PaletteColour(0, 0, 63), kCyan = PaletteColour(0, 63, 63),
                  kMagenta = PaletteColour(63, 0, 63), kYellow = PaletteColour(63, 63, 0),
                  kWhite = PaletteColour(63, 63, 63), kBlack = PaletteColour(0, 0, 0),
                  kDimRed = PaletteColour(48, 0, 0), kDimGreen = PaletteColour(0, 48, 0),
                  kDimBlue = PaletteColour(0, 0, 48), kDimCyan = PaletteColour(0, 48, 48),
                  kDimMagenta = PaletteColour(48, 0, 48), kDimYellow = PaletteColour(48, 48, 0),
                  kGrey = PaletteColour(48, 48, 48);

constexpr Colours kSet0 = {kDarkBlue, kRed,        kGreen,     kBlue,   kCyan,     kMagenta,
                           kYellow,   kWhite,      kBlack,     kDimRed, kDimGreen, kDimBlue,
                           kDimCyan,  kDimMagenta, kDimYellow, kGrey};
constexpr Colours kSet1 = {kDarkBlue,   kGreen,     kBlue,   kCyan,     kMagenta, kYellow,
                           kWhite,      kBlack,     kDimRed, kDimGreen, kDimBlue, kDimCyan,
                           kDimMagenta, kDimYellow, kGrey,   kRed};
constexpr Colours kSet14 = {kDarkBlue, kGrey,    kRed,        kGreen,    kBlue,   kCyan,
                            kMagenta,  kYellow,  kWhite,      kBlack,    kDimRed, kDimGreen,
                            kDimBlue,  kDimCyan, kDimMagenta, kDimYellow};

class CyclePaletteTest : public flower_test::FlowerMachine {};

TEST_F(CyclePaletteTest, TheSetsFollowEachOtherAWaitApartAndTheRotationIsSeamless) {
  // Two rotations and the start of a third.
  script().When([this] { return palettes.size() == 32; }).Extended(platform::scan::kF10);
  ASSERT_EQ(RunShow().outcome, RunResult::Outcome::kStarted);
  ASSERT_EQ(palettes.size(), 32u);
  // Set 0 is in place when the rose is drawn; applied again, it changes nothing, and set 1
  // comes one wait later: within four ticks of the start, the clock's phase deciding.
  EXPECT_EQ(palettes[0].t_s, 0);
  EXPECT_EQ(palettes[0].colours, kSet0);
  EXPECT_EQ(palettes[1].colours, kSet1);
  EXPECT_GT(palettes[1].t_s, 3 * kTick_s);
  EXPECT_LT(palettes[1].t_s, kSetWait_s + 0.002);
  EXPECT_EQ(palettes[14].colours, kSet14);
  EXPECT_EQ(palettes[15].colours, kSet0);
  EXPECT_EQ(palettes[16].colours, kSet1);
  EXPECT_EQ(palettes[29].colours, kSet14);
  EXPECT_EQ(palettes[30].colours, kSet0);
  for (size_t i = 1; i < palettes.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "change " << i);
    const Colours& before = palettes[i - 1].colours;
    const Colours& now = palettes[i].colours;
    // Dark blue stays; every other colour moves down one attribute, the first to the end.
    EXPECT_EQ(now[0], kDarkBlue);
    for (int a = 1; a < 15; ++a) EXPECT_EQ(now[a], before[a + 1]) << "attribute " << a;
    EXPECT_EQ(now[15], before[1]);
    if (i > 1) {
      EXPECT_NEAR(palettes[i].t_s - palettes[i - 1].t_s, kSetWait_s, 0.002);
    }
  }
  // Silent throughout, and no file made beside the menu.
  EXPECT_TRUE(hb->sounds().empty());
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    files.push_back(entry.path().filename());
  EXPECT_EQ(files, std::vector<std::filesystem::path>{"KZOMENU.EXE"});
}

// A set's wait that would end after second 86399 waits for midnight and then its full time:
// the one long gap of the show, and the sets go on in their order.
TEST_F(CyclePaletteTest, AcrossMidnightTheSetsGoOnAfterOneLongerWait) {
  constexpr double kToMidnight_s = 3;
  Restart(86400 - kToMidnight_s);
  script().When([this] { return palettes.size() == 30; }).Extended(platform::scan::kF10);
  ASSERT_EQ(RunShow().outcome, RunResult::Outcome::kStarted);
  ASSERT_EQ(palettes.size(), 30u);
  int long_gaps = 0;
  for (size_t i = 1; i < palettes.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "change " << i);
    for (int a = 1; a < 15; ++a) EXPECT_EQ(palettes[i].colours[a], palettes[i - 1].colours[a + 1]);
    const double gap_s = palettes[i].t_s - palettes[i - 1].t_s;
    if (i == 1 || gap_s < kSetWait_s + 0.002) continue;
    ++long_gaps;
    // The set after it comes four ticks after midnight.
    EXPECT_GT(palettes[i].t_s, kToMidnight_s + 3 * kTick_s);
    EXPECT_LT(palettes[i].t_s, kToMidnight_s + kSetWait_s + 0.002);
  }
  EXPECT_EQ(long_gaps, 1);
}

// F10 in a set's wait, some way into it: the program leaves at once, the screen cleared and
// the palette as that set left it.
TEST_F(CyclePaletteTest, FTenDuringAWaitLeavesAtOnceThePaletteAsItWas) {
  for (size_t shown : {1u, 8u, 15u, 16u}) {
    SCOPED_TRACE(testing::Message() << "during the wait of palette " << shown);
    double pressed_s = -1;
    script()
        .When([this, shown] { return palettes.size() == shown; })
        .After(0.1)
        .Call([&] { pressed_s = hb->now(); })
        .Extended(platform::scan::kF10);
    RunResult r = RunShow();
    EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
    EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
    ASSERT_EQ(palettes.size(), shown);
    EXPECT_EQ(frame().palette(), palettes.back().colours);
    EXPECT_TRUE(kzo_test::ScreenBlank(*machine));
    EXPECT_NEAR(hb->now(), pressed_s, 0.001);
    Restart();
  }
}

}  // namespace
