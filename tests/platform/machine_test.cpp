/*
 * Checks the machine as a whole: how a run reports its end, how the virtual clock turns into a
 * date, and when drawn changes reach the display. Programs are plain functions given to Run, or
 * loops in the test that poll keys or mouse. Those polls move the clock forward, so times can be
 * compared closely without real waiting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::HeadlessBackend;
using platform::Machine;
using platform::RunResult;

// Ending a program is done by throwing, and Run turns the exception into an outcome and a status.
void EndsWithStatus3(Machine&) {
  throw platform::ProgramEnd{3};
}
// Never returns by itself, so the run can end only when the polling underneath gives up.
void WaitsForever(Machine& m) {
  for (;;) m.Poll(platform::PollSource::kKeys, false);
}

TEST(MachineTest, RunReportsHowTheProgramEnded) {
  HeadlessBackend hb;
  Machine m(hb);
  RunResult r = m.Run(EndsWithStatus3);
  EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(r.status, 3);
}

TEST(MachineTest, ARunThatWaitsWithNothingScriptedEndsWithAClearFailure) {
  platform::HeadlessOptions o;
  o.dry_limit_s = 5;
  HeadlessBackend hb(o);
  Machine m(hb);
  RunResult r = m.Run(WaitsForever);
  EXPECT_EQ(r.outcome, RunResult::Outcome::kAborted);
  EXPECT_NE(r.message.find("ran dry"), std::string::npos);
  EXPECT_GE(hb.now(), 5.0);
  // The narrow upper bound shows that the run stops soon after the 5 s limit.
  EXPECT_LT(hb.now(), 5.1);
}

TEST(MachineTest, HeadlessLocalTimeCrossesMidnightIntoTheNextDate) {
  platform::HeadlessOptions o;
  o.start_seconds = 86399.5;
  o.year = 2026;
  o.month = 12;
  o.day = 31;
  HeadlessBackend hb(o);
  // Half a second before midnight plus one second is 86400.5, so 0.5 s remain on the next day. On
  // 31 December this carries through day, month and year.
  hb.Idle(1.0);
  platform::TimeOfDay t = hb.LocalTime();
  EXPECT_NEAR(t.seconds, 0.5, 1e-9);
  EXPECT_EQ(t.year, 2027);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
}

// Busy polling of the keys until the virtual clock reaches `t_s`.
void PollKeysUntil(HeadlessBackend& hb, Machine& m, double t_s) {
  while (hb.now() < t_s) m.keyboard().Inkey();
}

TEST(MachineTest, AChangeAfterAQuietSpellIsShownAtOnceALaterOneAtTheEndOfItsFrameSlot) {
  HeadlessBackend hb;
  Machine m(hb);
  std::vector<double> shown;
  hb.OnPresent([&](const platform::Frame&) { shown.push_back(hb.now()); });
  m.screen().Pixel(1, 1, 4);
  PollKeysUntil(hb, m, 0.005);
  // Drawn 5 ms after the first change, so it has to wait for the rest of the 1/60 s slot. The
  // pixel at 0.1 s comes long after that slot and is shown at once, apart from a small overshoot
  // of the polling loop.
  m.screen().Pixel(2, 1, 4);
  PollKeysUntil(hb, m, 0.1);
  m.screen().Pixel(3, 1, 4);
  PollKeysUntil(hb, m, 0.2);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_LT(shown[0], 0.0001);
  EXPECT_NEAR(shown[1], shown[0] + 1.0 / 60, 0.0001);
  EXPECT_NEAR(shown[2], 0.1, 0.0011);
}

TEST(MachineTest, APointerMoveIsShownWithWhatTheProgramDrewInAnswer) {
  HeadlessBackend hb;
  Machine m(hb);
  platform::MouseRegisters regs{0, 0, 0, 0};
  m.mouse().Interrupt(regs);
  regs = {1, 0, 0, 0};
  m.mouse().Interrupt(regs);
  // Lets the reset and the showing of the pointer reach the display before the recorder is set, so
  // that only the later move is recorded.
  PollKeysUntil(hb, m, 0.1);
  struct Shown {
    double t_s;
    int pointer_x, answer;
  };
  std::vector<Shown> shown;
  hb.OnPresent([&](const platform::Frame& f) {
    shown.push_back({hb.now(), f.pointer().x, f.At(5, 5)});
  });
  hb.script().At(0.5).Move(100, 100);
  while (hb.now() < 0.6) {
    // Filled in again on every pass because the call writes its answers into the same registers.
    regs = {3, 0, 0, 0};
    m.mouse().Interrupt(regs);
    // The test on the pixel keeps the box from being drawn twice. Had the move been shown by
    // itself, a recorded frame would have x = 100 with the answer still 0.
    if (regs.cx == 100 && m.screen().Point(5, 5) == 0) m.screen().FilledBox(0, 0, 10, 10, 4);
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_NEAR(shown.front().t_s, 0.5, 0.0001);
  for (const Shown& s : shown) {
    EXPECT_EQ(s.pointer_x, 100) << s.t_s;
    EXPECT_EQ(s.answer, 4) << s.t_s;
  }
}

}  // namespace
