/*
 * Covers the way back to the menu and the timed wait, including the case where F10 interrupts a
 * wait. Quitting is judged by how the run ended, which program it started and whether the screen
 * is blank. The wait is measured on the simulated clock, with start times set close to midnight,
 * where its length changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "seabattle/delay.h"
#include "seabattle/quit_to_menu.h"
#include "tests/seabattle/whole_game_player.h"

namespace {

using platform::Machine;
using platform::RunResult;

class QuitToMenuTest : public sea_test::SeaGame {
 protected:
  // Something drawn and printed, then the way back.
  static void DrawAndQuit(Machine& m) {
    // Leaves both pixels and text behind, so a blank screen afterwards has to come from
    // QuitToMenu. Being static, the function can be passed to Run as it is.
    m.screen().SetMode();
    m.screen().FilledBox(10, 10, 200, 100, 4);
    m.text().Print("still here");
    QuitToMenu(m);
  }
};

TEST_F(QuitToMenuTest, ClearsTheScreenAndStartsTheMenuInPlace) {
  RunResult r = machine->Run(DrawAndQuit);
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
  EXPECT_TRUE(kzo_test::ScreenBlank(*machine));
}

TEST_F(QuitToMenuTest, WithoutTheMenuTheProgramEndsQuietlyOnAClearedScreen) {
  // Has to happen before the run, so that QuitToMenu finds no program to start.
  std::filesystem::remove(dir.path() / "KZOMENU.EXE");
  RunResult r = machine->Run(DrawAndQuit);
  EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(kzo_test::ScreenBlank(*machine));
}

TEST_F(QuitToMenuTest, FTenDuringADelayLeavesAtOnce) {
  double left_s = -1;
  script().At(0.5).Call([&] { left_s = hb->now(); }).Extended(platform::scan::kF10);
  RunResult r = machine->Run([](Machine& m) {
    // Without the whole game around it, the test arms the F10 trap itself. The handler leaves from
    // inside Delay, so the Print after it must not be reached.
    m.keyboard().ArmTrap(platform::TrapKey::kF10, [&m] { QuitToMenu(m); });
    Delay(m, 2);
    m.text().Print("the wait went on");
  });
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  // The run ends at about 0.5 seconds, when the key came, and not at 2, when the delay would have
  // run out.
  EXPECT_NEAR(hb->now(), left_s, 0.01);
  EXPECT_FALSE(machine->text().ScreenContains("the wait went on"));
}

TEST_F(QuitToMenuTest, FTenLeavesTheSeaBattleForTheMenu) {
  script().When([this] { return sea_test::ArrowShown(*machine); }).Extended(platform::scan::kF10);
  RunResult r = RunGame();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
  EXPECT_TRUE(kzo_test::ScreenBlank(*machine));
}

struct DelayCase {
  const char* name;
  double start_s;  // time of day at the start
  double wait_s;
  double elapsed_s;  // how long the wait lasts
};

class DelayTest : public sea_test::SeaGame, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, LastsItsTimeAndStartsOverAfterMidnightWhenItWouldEndPastTheDay) {
  const DelayCase& c = GetParam();
  StartAt(c.start_s);
  double begun_s = -1, ended_s = -1;
  machine->Run([&](Machine& m) {
    m.clock().Timer();
    begun_s = m.Now();
    Delay(m, c.wait_s);
    ended_s = m.Now();
  });
  // The clock moves in ticks of 1/18.2 second.
  EXPECT_NEAR(ended_s - begun_s, c.elapsed_s, 1 / 18.2);
}

constexpr double kMidnight_s = 86400;

// A wait that would end past second 86399 first runs to midnight and then lasts its full time
// again. Starting at 86398.5, 0.2 seconds end at 86398.7 and stay 0.2. Starting at 86398.9, they
// would end at 86399.1, so the wait takes 1.1 seconds to midnight plus 0.2. Even a wait of zero
// begun at 86399.5 lasts the half second to midnight.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayTest,
    ::testing::Values(DelayCase{"NothingAtNoon", 12 * 3600, 0, 0},
                      DelayCase{"AFifthOfASecond", 12 * 3600, 0.2, 0.2},
                      DelayCase{"TwoSeconds", 12 * 3600, 2, 2},
                      DelayCase{"EndingBeforeSecond86399", kMidnight_s - 1.5, 0.2, 0.2},
                      DelayCase{"EndingPastSecond86399", kMidnight_s - 1.1, 0.2, 1.1 + 0.2},
                      DelayCase{"StartedInTheLastSecond", kMidnight_s - 0.5, 0.2, 0.5 + 0.2},
                      DelayCase{"NothingInTheLastSecond", kMidnight_s - 0.5, 0, 0.5}),
    [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

}  // namespace
