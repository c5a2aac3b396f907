/*
 * Checks the mouse interrupt through its registers: a function number goes in as ax, and answers
 * come back in the same four values. The script supplies moves and buttons at set times, and the
 * tests poll function 3 until the virtual clock has passed them. Because a poll without news lets
 * time go by, such loops come to an end. The fixture starts with a reset, so its tests begin with
 * a hidden pointer in the centre and full ranges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::HeadlessBackend;
using platform::HeadlessOptions;
using platform::Machine;
using platform::MouseButton;
using platform::MouseRegisters;

// The interrupt changes its argument in place, so the copy returned holds the answers, or the
// input where nothing was answered.
MouseRegisters Call(Machine& m, int ax, int bx = 0, int cx = 0, int dx = 0) {
  MouseRegisters r{static_cast<int16_t>(ax), static_cast<int16_t>(bx), static_cast<int16_t>(cx),
                   static_cast<int16_t>(dx)};
  m.mouse().Interrupt(r);
  return r;
}

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override { Call(m, 0); }
  bool Shown() const { return m.screen().frame().pointer().visible; }
  MouseRegisters Status() { return Call(m, 3); }
  // Poll the status, as a waiting program does, until virtual time `t_s`.
  MouseRegisters PollUntil(double t_s) {
    // The status is read once before the clock is looked at, so there is an answer even when the
    // time has already passed.
    MouseRegisters r = Status();
    while (hb.now() < t_s) r = Status();
    return r;
  }
  HeadlessBackend hb;
  Machine m{hb};
};

TEST_F(MouseTest, ResetAnswersPresentAndLeavesThePointerHiddenAtTheCentre) {
  // The sevens would show through if the reset left bx alone.
  MouseRegisters r = Call(m, 0, 7, 7, 7);
  EXPECT_EQ(r.ax, -1);
  EXPECT_EQ(r.bx, 2);
  EXPECT_FALSE(Shown());
  r = Status();
  EXPECT_EQ(r.bx, 0);
  EXPECT_EQ(r.cx, 320);
  EXPECT_EQ(r.dx, 240);
  // The whole screen is the range.
  r = Call(m, 4, 0, 5000, -5000);
  r = Status();
  EXPECT_EQ(r.cx, 639);
  EXPECT_EQ(r.dx, 0);
}

TEST(MouseNoDriverTest, ResetAnswersZeroAndNothingElseAnswers) {
  HeadlessOptions o;
  o.mouse = false;
  HeadlessBackend hb(o);
  Machine m(hb);
  EXPECT_EQ(Call(m, 0).ax, 0);
  Call(m, 1);
  EXPECT_FALSE(m.screen().frame().pointer().visible);
  // Distinct values go in so that untouched registers can be told from zeroed ones; all four must
  // come back as they were.
  MouseRegisters r = Call(m, 3, 11, 22, 33);
  // Still a poll: a loop on it gives the processor away.
  double before = hb.now();
  for (int i = 0; i < 10; ++i) Call(m, 3);
  EXPECT_GE(hb.now() - before, 0.005);
  EXPECT_EQ(r.ax, 3);
  EXPECT_EQ(r.bx, 11);
  EXPECT_EQ(r.cx, 22);
  EXPECT_EQ(r.dx, 33);
}

struct ShowCase {
  std::vector<int> calls;  // 1 show, 2 hide, 0 reset, after the fixture's reset
  bool shown;
};

class ShowCounterTest : public MouseTest, public ::testing::WithParamInterface<ShowCase> {};

// The cases fit a counter that a reset sets to -1 and that shows the pointer at 0, its highest
// value. Three hides take it to -4; three shows bring it back to -1, still hidden, and the fourth
// to 0. A reset forgets earlier hides, so a single show is enough after it.
TEST_P(ShowCounterTest, PointerIsShownOnlyWhenShowsMadeUpForEveryHide) {
  for (int f : GetParam().calls) Call(m, f);
  EXPECT_EQ(Shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Calls, ShowCounterTest,
                         ::testing::Values(ShowCase{{}, false}, ShowCase{{1}, true},
                                           ShowCase{{1, 2}, false},
                                           // A show never goes beyond shown: one hide always hides.
                                           ShowCase{{1, 1, 1, 2}, false}, ShowCase{{2, 1}, false},
                                           ShowCase{{2, 1, 1}, true},
                                           ShowCase{{2, 2, 2, 1, 1, 1}, false},
                                           ShowCase{{2, 2, 2, 1, 1, 1, 1}, true},
                                           ShowCase{{1, 0}, false}, ShowCase{{2, 2, 0, 1}, true}));

struct RangeCase {
  int function, first, second;  // 7 or 8 and its limits
  int set_x, set_y;             // then function 4
  int x, y;                     // as function 3 reports
};

class RangeTest : public MouseTest, public ::testing::WithParamInterface<RangeCase> {};

// Function 7 limits x and function 8 limits y, and the other axis stays free. Limits 540 and 436
// are put in order first, so x = 0 becomes 436 and not 540.
TEST_P(RangeTest, LimitsInEitherOrderClampThePointer) {
  const RangeCase& c = GetParam();
  Call(m, c.function, 0, c.first, c.second);
  Call(m, 4, 0, c.set_x, c.set_y);
  MouseRegisters r = Status();
  EXPECT_EQ(r.cx, c.x);
  EXPECT_EQ(r.dx, c.y);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeTest,
                         ::testing::Values(RangeCase{7, 540, 436, 0, 10, 436, 10},
                                           RangeCase{7, 436, 540, 600, 10, 540, 10},
                                           RangeCase{7, 540, 436, 500, 10, 500, 10},
                                           RangeCase{8, 439, 0, 5, 479, 5, 439},
                                           RangeCase{8, 260, 292, 5, 0, 5, 260},
                                           // The screen size itself is accepted as a limit.
                                           RangeCase{7, 0, 640, 700, 5, 640, 5},
                                           RangeCase{8, 0, 480, 5, 900, 5, 480},
                                           RangeCase{7, 313, 456, -20, 112, 313, 112}));

// No position is set here. The pointer starts at 320, 240 from the reset, and each new range pulls
// it to the nearest limit: y to 100, then x to 330.
TEST_F(MouseTest, SettingARangeMovesAPointerOutsideItInside) {
  Call(m, 8, 0, 80, 100);
  EXPECT_EQ(Status().dx, 100);
  Call(m, 7, 0, 400, 330);
  EXPECT_EQ(Status().cx, 330);
}

TEST_F(MouseTest, SetPositionMovesTheHostPointerToo) {
  // The count is read first, so any warp from the reset does not matter to the comparison.
  int warps = hb.pointer_warps();
  Call(m, 4, 0, 374, 112);
  EXPECT_EQ(hb.pointer_warps(), warps + 1);
  MouseRegisters r = Status();
  EXPECT_EQ(r.cx, 374);
  EXPECT_EQ(r.dx, 112);
}

TEST_F(MouseTest, HostMovesAreClampedToTheRanges) {
  Call(m, 7, 0, 101, 516);
  Call(m, 8, 0, 33, 34);
  hb.script().At(0.01).Move(600, 5).At(0.02).Move(200, 300);
  // The two polls end between and after the scripted moves, so each sees one of them. The first
  // move is held at 516 across; the second is inside at x = 200 but is held at 34 down.
  EXPECT_EQ(PollUntil(0.015).cx, 516);
  MouseRegisters r = PollUntil(0.025);
  EXPECT_EQ(r.cx, 200);
  EXPECT_EQ(r.dx, 34);
}

struct ButtonCase {
  std::vector<MouseButton> down;
  int bits;
};

class ButtonTest : public MouseTest, public ::testing::WithParamInterface<ButtonCase> {};

// The buttons go down at 0.01 s and are not released, so the poll at 0.02 s finds them all held.
// Left is 1, right 2 and middle 4, added together: right with middle gives 6.
TEST_P(ButtonTest, StatusReportsTheButtonsAsBits) {
  hb.script().At(0.01);
  for (MouseButton b : GetParam().down) hb.script().Press(b);
  EXPECT_EQ(PollUntil(0.02).bx, GetParam().bits);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTest,
    ::testing::Values(ButtonCase{{}, 0}, ButtonCase{{MouseButton::kLeft}, 1},
                      ButtonCase{{MouseButton::kRight}, 2}, ButtonCase{{MouseButton::kMiddle}, 4},
                      ButtonCase{{MouseButton::kLeft, MouseButton::kRight}, 3},
                      ButtonCase{{MouseButton::kRight, MouseButton::kMiddle}, 6}));

TEST_F(MouseTest, PressAndReleaseCountsAreClearedByTheirOwnQueryOnly) {
  hb.script().At(0.01).Click(100, 50).At(0.2).Click(120, 60).At(0.4).Click(30, 40,
                                                                           MouseButton::kRight);
  PollUntil(0.5);
  // On the way in bx picks the button, on the way out it is the number of releases since the last
  // such query. The position belongs to the latest release, here the second left click at 120, 60.
  MouseRegisters r = Call(m, 6, 0);
  EXPECT_EQ(r.bx, 2);
  EXPECT_EQ(r.cx, 120);
  EXPECT_EQ(r.dx, 60);
  EXPECT_EQ(Call(m, 6, 0).bx, 0);
  // The presses were not cleared by the release query.
  r = Call(m, 5, 0);
  EXPECT_EQ(r.bx, 2);
  EXPECT_EQ(r.cx, 120);
  EXPECT_EQ(Call(m, 5, 0).bx, 0);
  // Counts are kept for each button apart: the queries for the left one have not touched the right
  // button's single release.
  r = Call(m, 6, 1);
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 30);
  EXPECT_EQ(r.dx, 40);
  EXPECT_EQ(Call(m, 6, 2).bx, 0);
}

TEST_F(MouseTest, AClickWhileTheProgramIsBusyLeavesOneReleaseCounted) {
  // Both counts are emptied first, so what is found later can only come from the click at 0.2 s.
  Call(m, 5, 0);
  Call(m, 6, 0);
  hb.script().At(0.2).Click(400, 100);
  m.WaitUntil(1.0);  // thinking, not polling the mouse
  // The button is up again by now, so the status has no trace of the click. A program that was
  // busy can learn of it only from the counts.
  EXPECT_EQ(Status().bx, 0);
  MouseRegisters r = Call(m, 6, 0);
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 400);
  EXPECT_EQ(r.dx, 100);
}

TEST_F(MouseTest, MotionCountersGiveMickeysSinceTheLastCall) {
  // Empties the counters, so the next reading covers the scripted move alone.
  Call(m, 11);
  hb.script().At(0.01).Move(336, 256);
  PollUntil(0.02);
  MouseRegisters r = Call(m, 11);
  EXPECT_EQ(r.cx, 16);  // 8 mickeys per 8 pixels across, 16 down after a reset
  EXPECT_EQ(r.dx, 32);
  // Changes the ratio to 6 mickeys for 8 pixels across and 10 down. Moving back 16 pixels then
  // gives -16 x 6 / 8 = -12 and -16 x 10 / 8 = -20.
  Call(m, 15, 0, 6, 10);
  hb.script().At(0.03).Move(320, 240);
  PollUntil(0.04);
  r = Call(m, 11);
  EXPECT_EQ(r.cx, -12);
  EXPECT_EQ(r.dx, -20);
  // Reading also clears, so a second call without a move gives zero on both axes.
  r = Call(m, 11);
  EXPECT_EQ(r.cx, 0);
  EXPECT_EQ(r.dx, 0);
}

TEST_F(MouseTest, AStatusPollThatFindsNothingNewGivesTheProcessorAway) {
  // Takes up any news left from the reset, so that the ten timed polls find none. Together they
  // must let more than 5 ms pass, or a waiting loop would spin without the clock moving on.
  Status();
  double before = hb.now();
  for (int i = 0; i < 10; ++i) Status();
  EXPECT_GT(hb.now(), before + 0.005);
}

}  // namespace
