/*
 * Measures Pause on the machine's own clock, from noon and from just before midnight, where the
 * time of day falls back to 0. A second fixture checks that a trapped F10 cuts a pause short.
 */
#include "flashcards/pause.h"

#include <gtest/gtest.h>

#include "seabattle/quit_to_menu.h"
#include "tests/flashcards/flash_fixture.h"

namespace {

using platform::Machine;
using platform::RunResult;

constexpr double kMidnight_s = 86400;

struct PauseCase {
  const char* name;
  double start_s;  // time of day at the call
  double wait_s;
  // Differs from wait_s where the pause starts afresh at midnight, or where the wait is negative.
  double elapsed_s;  // how long the pause lasts
};

class PauseTest : public flash_test::FlashMachine,
                  public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseTest, LastsItsTimeAndStartsAfreshPastMidnightWhenItWouldEndAfterSecond86399) {
  const PauseCase& c = GetParam();
  StartAt(c.start_s);
  double begun_s = -1, ended_s = -1, ended_at_s = -1;
  machine->Run([&](Machine& m) {
    m.clock().Timer();
    begun_s = m.Now();
    Pause(m, c.wait_s);
    ended_s = m.Now();
    ended_at_s = m.clock().Timer();
  });
  // The clock moves in ticks of 1/18.2 second.
  EXPECT_NEAR(ended_s - begun_s, c.elapsed_s, 1 / 18.2);
  // Whether the pause ended after midnight, the clock fallen back, or before it.
  EXPECT_EQ(ended_at_s < c.start_s - 1, c.start_s + c.elapsed_s >= kMidnight_s) << ended_at_s;
}

// Two seconds before midnight, 86398 + 3 = 86401 lies past 86399, so the pause runs 2 seconds to
// midnight and then its full 3. Four seconds before, 86396 + 3 is exactly 86399 and the pause ends
// normally. A wait of 0 begun at 86399.5 still lasts the half second to midnight.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseTest,
    ::testing::Values(PauseCase{"ThreeSecondsAtNoon", 12 * 3600, 3, 3},
                      PauseCase{"NothingAtNoon", 12 * 3600, 0, 0},
                      PauseCase{"ThreeSecondsTwoBeforeMidnight", kMidnight_s - 2, 3, 2 + 3},
                      PauseCase{"ThreeSecondsFourBeforeMidnight", kMidnight_s - 4, 3, 3},
                      PauseCase{"NothingHalfASecondBeforeMidnight", kMidnight_s - 0.5, 0, 0.5},
                      PauseCase{"LessThanNothingAtNoon", 12 * 3600, -1, 0}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

class PauseTrapTest : public flash_test::FlashMachine {};

TEST_F(PauseTrapTest, FTenDuringAPauseLeavesAtOnce) {
  double pressed_s = -1;
  script().At(1).Call([&] { pressed_s = hb->now(); }).Extended(platform::scan::kF10);
  RunResult r = machine->Run([](Machine& m) {
    // The trap must be armed before the pause begins. QuitToMenu then leaves from inside Pause, so
    // the Print after it is never reached.
    m.keyboard().ArmTrap(platform::TrapKey::kF10, [&m] { QuitToMenu(m); });
    Pause(m, 3);
    m.text().Print("the pause went on");
  });
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_NEAR(hb->now(), pressed_s, 0.01);
  EXPECT_FALSE(Shows("the pause went on"));
}

}  // namespace
