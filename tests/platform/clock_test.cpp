/*
 * Exercises the machine's clock on a headless backend whose time is virtual: a test sets the
 * starting second of the day, and now() gives the seconds passed since then. Reading the clock
 * moves time on, so a loop that does nothing but read it still ends. The first tests cover the
 * tick-based timer and the busy waits built on it, where readings must idle between ticks but cost
 * almost nothing between drawing steps. The rest cover the time and date texts around midnight,
 * and Sleep, which a key press can end early.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::HeadlessBackend;
using platform::HeadlessOptions;
using platform::Machine;

HeadlessOptions At(double start_seconds) {
  HeadlessOptions o;
  o.start_seconds = start_seconds;
  return o;
}

// Seconds at which tick n falls, narrowed to float because the timer's readings are compared
// exactly. A start of 0.055 s is 1.001 ticks and so reads as tick 1, while 0.05 s is 0.91 and
// reads 0.
float Ticks(double n) {
  return static_cast<float>(n / platform::Clock::kTicksPerSecond);
}

TEST(ClockTest, TheTimerCountsWholeTicksInSinglePrecision) {
  struct Case {
    double start_seconds;
    float reading;
  };
  const Case cases[] = {
      {0, 0.0f},
      {0.05, 0.0f},
      {0.055, Ticks(1)},
      {1, Ticks(18)},
      {43200, Ticks(786520)},
      {86399.0, Ticks(1573023)},
      {86399.999, Ticks(1573041)},
  };
  for (const Case& c : cases) {
    HeadlessBackend hb(At(c.start_seconds));
    Machine m(hb);
    EXPECT_EQ(m.clock().Timer(), c.reading) << c.start_seconds;
  }
}

TEST(ClockTest, TheTimerReadsAboveSecond86399AndFallsBackToZeroAtMidnight) {
  HeadlessBackend hb(At(86399.5));
  Machine m(hb);
  float last = m.clock().Timer(), highest = last;
  // The readings start near 86399.5, so one under 1 can only come after midnight.
  while (last >= 1) {
    highest = std::max(highest, last);
    last = m.clock().Timer();
  }
  EXPECT_GT(highest, 86399.9f);
  EXPECT_LT(highest, 86400.0f);
  EXPECT_EQ(last, 0.0f);
  EXPECT_NEAR(hb.now(), 0.5, 0.002);
}

TEST(ClockTest, ABusyWaitOnTheTimerEndsWithinOneTickAndIdlesBetweenTicks) {
  HeadlessBackend hb(At(1000));
  Machine m(hb);
  const double end = m.clock().Timer() + 2.0;
  int reads = 0;
  while (m.clock().Timer() < end) ++reads;
  // The start reading can lag by up to a tick. From 1000 s it is tick 18206; 2 s is 36.4 ticks, so
  // the wait ends on tick 18243, after about 2.005 s.
  EXPECT_GE(hb.now(), 2.0 - 1 / 18.2065);
  EXPECT_LE(hb.now(), 2.0 + 1 / 18.2065);
  // Reads that keep finding the same tick give the processor away until the next one (for
  // 10 ms at the most): a handful of reads a tick, not one a millisecond.
  EXPECT_LT(reads, 37 * 9);
}

// A timed wait of `seconds` on the clock, as the programs write it.
void TimedWait(Machine& m, double seconds) {
  // Close to midnight the end could lie above the highest reading the timer gives, and the second
  // loop would never finish. So an end past 86399 is taken again until the timer has dropped to
  // zero.
  double end = m.clock().Timer() + seconds;
  while (end > 86399) end = m.clock().Timer() + seconds;
  while (m.clock().Timer() < end) {
  }
}

TEST(ClockTest, WaitsOfZeroBetweenOtherStepsCostNoTime) {
  struct Case {
    const char* between;
    std::function<void(Machine&, int)> step;
  };
  const std::vector<Case> cases = {
      {"a pixel", [](Machine& m, int i) { m.screen().Pixel(i, 100, 4); }},
      {"a line", [](Machine& m, int i) { m.screen().Line(i, 0, i, 479, 2); }},
      {"printed text", [](Machine& m, int) { m.text().Print("x"); }},
      {"a palette change", [](Machine& m, int i) { m.screen().SetPalette(1, i); }},
  };
  for (const Case& c : cases) {
    HeadlessBackend hb(At(1000));
    Machine m(hb);
    // A wipe of 281 drawing steps, each followed by a wait of 0.
    for (int i = 0; i < 281; ++i) {
      c.step(m, i);
      // Takes at least two readings a step. Idling to the next tick each time would stretch the
      // 281 steps to about 15 s.
      TimedWait(m, 0);
    }
    EXPECT_LT(hb.now(), 0.05) << c.between;
  }
}

TEST(ClockTest, PlainPollingIdlesBetweenTicks) {
  struct Case {
    const char* what;
    std::function<void(Machine&)> poll;  // besides the clock reading
  };
  const std::vector<Case> cases = {
      {"the clock alone", [](Machine&) {}},
      {"the clock and the keys", [](Machine& m) { m.keyboard().Inkey(); }},
      {"the clock, the keys and the mouse",
       [](Machine& m) {
         platform::MouseRegisters r{3, 0, 0, 0};
         m.keyboard().Inkey();
         m.mouse().Interrupt(r);
       }},
      // A step that changes nothing on the screen is no drawing between readings.
      {"the clock and a show of the shown pointer",
       [](Machine& m) {
         platform::MouseRegisters r{1, 0, 0, 0};
         m.mouse().Interrupt(r);
       }},
  };
  for (const Case& c : cases) {
    HeadlessBackend hb(At(1000));
    Machine m(hb);
    platform::MouseRegisters reset{0, 0, 0, 0}, show{1, 0, 0, 0};
    m.mouse().Interrupt(reset);
    // The pointer is already shown from here on, so the last case's repeated show has nothing to
    // change.
    m.mouse().Interrupt(show);
    m.screen().Pixel(0, 0, 1);
    const double end = m.clock().Timer() + 10.0;
    int reads = 0;
    while (m.clock().Timer() < end) {
      c.poll(m);
      ++reads;
    }
    EXPECT_NEAR(hb.now(), 10.0, 1 / 18.2065) << c.what;
    // A few readings a tick, not one a millisecond.
    EXPECT_LT(reads, 182 * 6) << c.what;
  }
}

TEST(ClockTest, AWaitOfZeroInTheLastSecondOfTheDayWaitsForMidnight) {
  HeadlessBackend hb(At(86399.5));
  Machine m(hb);
  // The end, about 86399.5, is re-read until the timer gives 0, and then the wait is over at once.
  TimedWait(m, 0);
  EXPECT_NEAR(hb.now(), 0.5, 0.002);
  EXPECT_LT(m.clock().Timer(), 0.1f);
}

TEST(ClockTest, ALoopThatDrawsUntilTheClockMovesOnEnds) {
  HeadlessBackend hb(At(1000));
  Machine m(hb);
  const float start = m.clock().Timer();
  int dots = 0;
  while (m.clock().Timer() == start) m.screen().Pixel(dots++ % 640, 10, 3);
  // One tick is about 0.055 s; over 100 dots in that time means that readings with drawing between
  // them do not idle to the next tick.
  EXPECT_LE(hb.now(), 1 / 18.2065);
  EXPECT_GT(dots, 100);
}

TEST(ClockTest, TheTimeTextRoundsFromTheHundredthsAndReads24InTheLastHalfSecond) {
  struct Case {
    double start_seconds;
    const char* text;
  };
  // Half a second and more rounds up without wrapping at the day's end: 86399.5 becomes 86400 and
  // reads 24:00:00.
  const Case cases[] = {
      {0, "00:00:00"},        {0.49, "00:00:00"},     {0.5, "00:00:01"},      {59.5, "00:01:00"},
      {3599.5, "01:00:00"},   {45296.25, "12:34:56"}, {45296.29, "12:34:56"}, {45296.5, "12:34:57"},
      {86399.49, "23:59:59"}, {86399.5, "24:00:00"},  {86399.99, "24:00:00"},
  };
  for (const Case& c : cases) {
    HeadlessBackend hb(At(c.start_seconds));
    Machine m(hb);
    EXPECT_EQ(m.clock().TimeText(), c.text) << c.start_seconds;
  }
}

TEST(ClockTest, TheTimeTextGoesFrom24ToZeroAndTheDateTurnsAtMidnight) {
  HeadlessOptions o = At(86399.5);
  o.year = 2026;
  o.month = 12;
  o.day = 31;
  HeadlessBackend hb(o);
  Machine m(hb);
  EXPECT_EQ(m.clock().TimeText(), "24:00:00");
  // The date stays on the old day while the text already reads 24:00:00.
  EXPECT_EQ(m.clock().DateText(), "12-31-2026");
  std::string text;
  while ((text = m.clock().TimeText()) == "24:00:00") {
  }
  EXPECT_EQ(text, "00:00:00");
  EXPECT_EQ(m.clock().DateText(), "01-01-2027");
  EXPECT_NEAR(hb.now(), 0.5, 0.002);
}

TEST(ClockTest, TheKeyEndedWaitIgnoresKeysAlreadyWaitingAndLeavesItsKeyUnread) {
  HeadlessBackend hb;
  Machine m(hb);
  hb.script().Key('a').At(3).Key('b');
  m.clock().Sleep(2);  // 'a' was pressed before the wait began
  EXPECT_NEAR(hb.now(), 2.0, 1e-9);
  m.clock().Sleep(5);  // 'b' goes down at 3 s and ends it
  EXPECT_NEAR(hb.now(), 3.0, 1e-9);
  // Sleep took neither key out of the buffer, so both come in the order pressed.
  EXPECT_EQ(m.keyboard().Inkey(), "a");
  EXPECT_EQ(m.keyboard().Inkey(), "b");
}

TEST(ClockTest, AnyKeyGoingDownEndsTheKeyEndedWait) {
  struct Case {
    const char* what;
    std::function<void(platform::Script&)> press;
  };
  const std::vector<Case> cases = {
      {"a character", [](platform::Script& s) { s.Key('x'); }},
      {"an extended key", [](platform::Script& s) { s.Extended(platform::scan::kF10); }},
      {"a key without a character", [](platform::Script& s) { s.NoCharKey(); }},
  };
  for (const Case& c : cases) {
    HeadlessBackend hb;
    Machine m(hb);
    hb.script().At(0.25);
    c.press(hb.script());
    m.clock().Sleep(1);
    EXPECT_NEAR(hb.now(), 0.25, 1e-9) << c.what;
  }
}

TEST(ClockTest, ATrappedKeyEndsTheKeyEndedWaitAndItsHandlerRunsRightAfter) {
  HeadlessBackend hb;
  Machine m(hb);
  double fired_at = -1;
  m.keyboard().ArmTrap(platform::TrapKey::kF10, [&] { fired_at = hb.now(); });
  hb.script().At(0.5).Extended(platform::scan::kF10);
  m.clock().Sleep(8);
  EXPECT_NEAR(fired_at, 0.5, 1e-9);
  // The trapped key goes to its handler alone and is not left in the buffer.
  EXPECT_EQ(m.keyboard().buffered(), 0u);
}

TEST(ClockTest, AWaitOfZeroWaitsForAKeyAloneAndMidnightDoesNotShortenAWait) {
  HeadlessBackend hb(At(86399.5));
  Machine m(hb);
  hb.script().At(100).Key(' ');
  // Zero sets no time limit here: the wait lasts until the key at 100 s.
  m.clock().Sleep(0);
  EXPECT_NEAR(hb.now(), 100.0, 1e-9);
  double start = hb.now();
  m.clock().Sleep(1);
  EXPECT_NEAR(hb.now() - start, 1.0, 1e-9);
}

}  // namespace
