#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::HeadlessBackend;
using platform::Machine;
using platform::RunResult;

void EndsWithStatus3(Machine&) {
  throw platform::ProgramEnd{3};
}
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
  EXPECT_LT(hb.now(), 5.1);
}

TEST(MachineTest, HeadlessLocalTimeCrossesMidnightIntoTheNextDate) {
  platform::HeadlessOptions o;
  o.start_seconds = 86399.5;
  o.year = 2026;
  o.month = 12;
  o.day = 31;
  HeadlessBackend hb(o);
  hb.Idle(1.0);
  platform::TimeOfDay t = hb.LocalTime();
  EXPECT_NEAR(t.seconds, 0.5, 1e-9);
  EXPECT_EQ(t.year, 2027);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
}

}  // namespace
