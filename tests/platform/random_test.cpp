#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/random.h"

namespace {

using platform::Random;

std::vector<double> Draws(Random& r, int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(r.Next());
  return v;
}

TEST(RandomTest, EveryRunStartsFromTheSameState) {
  Random a, b;
  EXPECT_EQ(Draws(a, 50), Draws(b, 50));
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  for (double seed : {0.0, 1357.0, 86399.5, 17 * 59 / 3.1416, -4.0}) {
    Random a, b;
    Draws(b, 7);  // where the generator stood before does not matter to the first digits
    a.Seed(seed);
    b.Seed(seed);
    std::vector<double> da = Draws(a, 20), db = Draws(b, 20);
    EXPECT_EQ(da, db) << seed;
  }
}

TEST(RandomTest, DifferentSeedsAndFractionsGiveDifferentSequences) {
  // The sea battle's seeds are the whole numbers 0 to 1357; clock seeds carry fractions.
  std::vector<double> seeds;
  for (int s = 0; s <= 1357; ++s) seeds.push_back(s);
  for (double s : {43200.5, 86399.25, 86399.5, -1.0}) seeds.push_back(s);
  std::set<std::vector<double>> seen;
  for (double seed : seeds) {
    Random r;
    r.Seed(seed);
    EXPECT_TRUE(seen.insert(Draws(r, 3)).second) << seed;
  }
  Random unseeded;
  EXPECT_FALSE(seen.count(Draws(unseeded, 3))) << "none of these seeds gives the start state";
}

TEST(RandomTest, AFullPeriodStaysBelowOneAndVisitsEveryValue) {
  // The generator runs through all 2^24 states before it repeats, so every value
  // k / 2^24 comes exactly once, 0 included and 1 never.
  Random r;
  const double first = r.Next();
  double lowest = 1, highest = 0;
  uint32_t period = 1;
  for (;; ++period) {
    double v = r.Next();
    if (v == first) break;
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_EQ(period, 1u << 24);
  EXPECT_EQ(std::min(lowest, first), 0.0);
  EXPECT_EQ(std::max(highest, first), 1.0 - 1.0 / (1 << 24));
}

TEST(RandomTest, ADrawOnTheMachineIsAStepThatRunsATrap) {
  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  int fired = 0;
  m.keyboard().ArmTrap(platform::TrapKey::kF10, [&] { ++fired; });
  hb.script().Extended(platform::scan::kF10);
  m.PumpEvents();
  m.random().Next();
  EXPECT_EQ(fired, 1);
}

}  // namespace
