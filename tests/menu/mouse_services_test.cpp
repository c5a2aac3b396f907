/*
 * Checks the mouse calls of the menu against a scripted mouse and a virtual clock, so that waits
 * of seconds can be measured exactly. Some tests call a service directly and use PumpEvents to let
 * the script act; the tests of waits go through Timed, which runs the service as a program and
 * returns how long it took. Scripts are queued before the wait begins, as the wait itself lets the
 * virtual time pass.
 */
#include "menu/mouse_services.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::HeadlessBackend;
using platform::HeadlessOptions;
using platform::Machine;

HeadlessOptions At(double start_seconds, bool mouse = true) {
  HeadlessOptions o;
  o.start_seconds = start_seconds;
  o.mouse = mouse;
  return o;
}

// Runs `body` after the driver reset, and gives the virtual seconds it took.
double Timed(HeadlessBackend& hb, Machine& m, const std::function<void(Machine&)>& body) {
  // Taken after the reset inside the run, so the time of the reset is left out. The clock goes on
  // from one run to the next on the same backend, and only the difference counts.
  double start = 0;
  platform::RunResult r = m.Run([&](Machine& machine) {
    int16_t present = 0;
    MouseReset(machine, present);
    start = hb.now();
    body(machine);
  });
  EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kEnded) << r.message;
  return hb.now() - start;
}

TEST(MouseServicesTest, TheResetAnswersWhetherADriverIsThere) {
  for (bool mouse : {true, false}) {
    HeadlessBackend hb(At(43200, mouse));
    Machine m(hb);
    // 99 is neither of the two answers, so the test fails if the reset leaves the variable alone.
    int16_t present = 99;
    MouseReset(m, present);
    EXPECT_EQ(present, mouse ? -1 : 0);
  }
}

TEST(MouseServicesTest, StatusReportsButtonsAndPositionInsideTheRangesGivenInEitherOrder) {
  HeadlessBackend hb;
  Machine m(hb);
  int16_t present = 0;
  MouseReset(m, present);
  // Both ranges are given with the larger end first, and must still mean x 436 to 540 and y 0 to
  // 439. A pointer sent to (600, 479) then reads (540, 439), and one sent to (100, 10) reads (436,
  // 10).
  MouseXRange(m, 540, 436);
  MouseYRange(m, 439, 0);
  struct Case {
    int to_x, to_y, x, y;
  };
  const Case cases[] = {{600, 479, 540, 439}, {100, 10, 436, 10}, {500, 200, 500, 200}};
  for (const Case& c : cases) {
    hb.script().Move(c.to_x, c.to_y);
    // No program is running here, so the queued move has to be carried out by hand before the
    // status is read.
    m.PumpEvents();
    int16_t ax = 0, buttons = 7, x = 0, y = 0;
    MouseStatus(m, ax, buttons, x, y);
    EXPECT_EQ(ax, 3);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  hb.script().Press(platform::MouseButton::kRight);
  m.PumpEvents();
  int16_t ax = 0, buttons = 0, x = 0, y = 0;
  MouseStatus(m, ax, buttons, x, y);
  EXPECT_EQ(buttons, 2);
}

TEST(MouseServicesTest, WaitReleaseWithNoButtonDownReturnsAfterOnePoll) {
  HeadlessBackend hb;
  Machine m(hb);
  EXPECT_LT(Timed(hb, m, WaitRelease), 0.01);
}

TEST(MouseServicesTest, WaitPressEndsAtThePressAndWaitReleaseAtTheRelease) {
  HeadlessBackend hb;
  Machine m(hb);
  hb.script().At(0.5).Press().At(1.5).Release();
  EXPECT_NEAR(Timed(hb, m, WaitPress), 0.5, 0.01);
  // The second wait starts where the first one ended, at 0.5 s, so the release at 1.5 s is 1.0 s
  // away.
  EXPECT_NEAR(Timed(hb, m, WaitRelease), 1.0, 0.01);
}

TEST(MouseServicesTest, WaitPressWithPositionShowsThePointerWhileTheFlagIsOnAndTTogglesIt) {
  HeadlessBackend hb;
  Machine m(hb);
  std::string flag = "N";
  int16_t buttons = 0, x = 0, y = 0;
  // The flag starts as "N" and is toggled three times, by 't', 'T' and 'T', so it ends as "Y".
  // Either case of the letter works.
  hb.script().Move(123, 45).After(0.1).Key('t');
  // x is written in three cells and y in the five after them: 123 and 45 give "123   45".
  hb.script().After(0.1).Call([&] { EXPECT_EQ(m.text().ReadBack(30, 60, 8), "123   45"); });
  hb.script().Move(7, 300);
  hb.script().After(0.1).Call([&] { EXPECT_EQ(m.text().ReadBack(30, 60, 8), "  7  300"); });
  hb.script().Key('T');
  // Turning the flag off must also wipe the position that was on the screen.
  hb.script().After(0.1).Call([&] { EXPECT_EQ(m.text().ReadBack(30, 60, 8), "        "); });
  hb.script().Key('T').After(0.1).Press(platform::MouseButton::kRight);
  Timed(hb, m, [&](Machine& machine) { WaitPressWithPosition(machine, flag, buttons, x, y); });
  EXPECT_EQ(flag, "Y");
  EXPECT_EQ(buttons, 2);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 300);
}

// One pause: the time of day it starts at, the seconds asked for, the click if there is one, and
// how long it should last.
struct PauseCase {
  const char* what;
  double start_seconds, seconds;
  double press_at_s, release_at_s;  // < 0: no click
  double lasts_s;
};

class PauseOrClickTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseOrClickTest, WaitsItsSecondsOrUntilAClickIsLetGo) {
  const PauseCase& c = GetParam();
  HeadlessBackend hb(At(c.start_seconds));
  Machine m(hb);
  // A press at 0 is queued without a time, so that the button is already down when the pause looks
  // for it.
  if (c.press_at_s == 0) hb.script().Press();
  if (c.press_at_s > 0) hb.script().At(c.press_at_s).Press();
  if (c.release_at_s >= 0) hb.script().At(c.release_at_s).Release();
  double lasted = Timed(hb, m, [&](Machine& machine) { PauseOrClick(machine, c.seconds); });
  // The clock moves in ticks of 1/18.2 second.
  EXPECT_GE(lasted, c.lasts_s - 0.06) << c.what;
  // A tick is about 0.055 s, so a pause may end one tick early or two ticks late.
  EXPECT_LE(lasted, c.lasts_s + 0.11) << c.what;
}

// Midnight is at 86400 s, so a start at 86399 spends 1 s reaching it and then the full 3 s, 4 in
// all. A click at 0.3 s falls in that first second and changes nothing; one let go at 2.6 s ends
// the pause there.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseOrClickTest,
    ::testing::Values(
        PauseCase{"the full wait", 43200, 3, -1, -1, 3},
        PauseCase{"a click ends it after its release", 43200, 5, 1.0, 1.2, 1.2},
        PauseCase{"a button held from before ends it once let go", 43200, 5, 0, 0.5, 0.5},
        PauseCase{"across midnight: midnight, then the full wait", 86399, 3, -1, -1, 4},
        PauseCase{"a click before midnight goes unseen", 86399, 3, 0.3, 0.4, 4},
        PauseCase{"a click after midnight ends it", 86399, 3, 2.5, 2.6, 2.6}));

}  // namespace
