// The pattern show's draws from the generator, tallied over many seeds as the clock gives
// them: which values come out and how often.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "platform/random.h"
#include "shows/art_draws.h"

namespace {

using platform::Random;
using Tally = std::map<int, int>;

// `draws` values from each of 400 seeds a tick apart, as the clock reads through the day.
Tally TallyOver(const std::function<int(Random&)>& draw, int draws = 100) {
  Tally tally;
  for (int s = 0; s < 400; ++s) {
    Random random;
    // Each seed lies 217 ticks, about 11.9 s, after the one before: s = 0 seeds with noon, 43200,
    // and s = 399 with about 47956.
    random.Seed(43200 + s * 217 / 18.2065);
    // The generator is seeded once and then runs on, so later draws depend on how many numbers the
    // earlier ones took.
    for (int i = 0; i < draws; ++i) ++tally[draw(random)];
  }
  return tally;
}

std::set<int> Keys(const Tally& tally) {
  std::set<int> keys;
  for (const auto& [value, count] : tally) keys.insert(value);
  return keys;
}

// Both ends are included when the steps land on `to`: Range(8, 312, 16) holds 20 values.
std::set<int> Range(int from, int to, int step = 1) {
  std::set<int> values;
  for (int v = from; v <= to; v += step) values.insert(v);
  return values;
}

// Each value of `even` comes as often as the others (within 8 %), each of `half` half as often.
void ExpectChances(const Tally& tally, const std::set<int>& even, const std::set<int>& half = {}) {
  int total = 0;
  for (const auto& [value, count] : tally) total += count;
  // A value of `half` counts as half a share. With 14 even values and 2 half ones the share is 1 /
  // 15, so a half value is due once in 30 draws.
  const double share = 1.0 / (even.size() + 0.5 * half.size());
  // `at` throws for a value that never came, so a missing value fails the test as well. Values
  // outside both sets still count in `total` and lower every ratio.
  for (int v : even) EXPECT_NEAR(tally.at(v) / (total * share), 1.0, 0.08) << "value " << v;
  for (int v : half) EXPECT_NEAR(tally.at(v) / (total * share), 0.5, 0.05) << "value " << v;
}

struct GridCase {
  const char* what;
  int16_t (*draw)(Random&);
  int first, last, step;
};

TEST(ArtDrawsTest, TileCentresLieOnTheirGridWithEqualChances) {
  const GridCase cases[] = {
      {"quilt column", art::QuiltColumn, 8, 312, 16},
      {"quilt row", art::QuiltRow, 8, 232, 16},
      {"fine quilt column", art::FineQuiltColumn, 8, 320, 8},
      {"fine quilt row", art::FineQuiltRow, 8, 240, 8},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.what);
    // 250 draws a seed make 100,000 in all, about 2500 for each of the 40 fine columns, enough to
    // keep chance scatter well inside the 8 %.
    const Tally tally = TallyOver(c.draw, 250);
    EXPECT_EQ(Keys(tally), Range(c.first, c.last, c.step));
    ExpectChances(tally, Range(c.first, c.last, c.step));
  }
}

TEST(ArtDrawsTest, TheFirstTileColourIsOneOfThirteenWithEqualChances) {
  const Tally tally = TallyOver(art::FirstTileColour);
  std::set<int> thirteen = Range(1, 14);
  thirteen.erase(7);
  EXPECT_EQ(Keys(tally), thirteen);
  ExpectChances(tally, thirteen);
}

TEST(ArtDrawsTest, TheSecondTileColourIsNeverSevenNorTheFirstAndOneAtHalfTheChance) {
  for (int16_t c1 : {1, 2, 6, 8, 14}) {
    SCOPED_TRACE(c1);
    const Tally tally = TallyOver([c1](Random& r) { return art::SecondTileColour(r, c1); });
    std::set<int> even = Range(2, 15);
    even.erase(7);
    even.erase(c1);
    std::set<int> half;
    // Rounding to the nearest whole number leaves 1 only half an interval, 1 to 1.5, where 2 has
    // 1.5 to 2.5. With c1 = 1 that value is barred, and 13 even ones remain.
    if (c1 != 1) half.insert(1);
    std::set<int> all = even;
    all.insert(half.begin(), half.end());
    EXPECT_EQ(Keys(tally), all);
    ExpectChances(tally, even, half);
  }
}

TEST(ArtDrawsTest, ADotsCentreAndColourRoundWithTheEndsAtHalfTheChance) {
  // An end value is due only about once in 640 draws, hence the 160,000 draws; only the set of
  // values is checked here, not their chances.
  const Tally columns = TallyOver(art::SparkleColumn, 400);
  EXPECT_EQ(Keys(columns), Range(2, 322));
  const Tally rows = TallyOver(art::SparkleRow, 400);
  EXPECT_EQ(Keys(rows), Range(2, 242));
  // Colour 16 comes one draw in 30.
  const Tally colours = TallyOver(art::DotColour);
  EXPECT_EQ(Keys(colours), Range(1, 16));
  ExpectChances(colours, Range(2, 15), {1, 16});
}

TEST(ArtDrawsTest, APaletteChangeTakesAnIndexOneToFourteenAndAnAttributeOneToFifteen) {
  std::map<int, int> indexes, attributes;
  // Only the walk over the seeds is wanted here: the lambda fills both maps by reference, and its
  // 0 goes into a tally that is dropped.
  TallyOver([&](Random& r) {
    const art::PaletteChange change = art::DrawPaletteChange(r);
    ++indexes[change.a];
    ++attributes[change.b];
    return 0;
  });
  EXPECT_EQ(Keys(indexes), Range(1, 14));
  EXPECT_EQ(Keys(attributes), Range(1, 15));
  ExpectChances(indexes, Range(2, 14), {1});
  ExpectChances(attributes, Range(2, 15), {1});
}

// The index is drawn before the attribute, and both again when either is out of range.
TEST(ArtDrawsTest, APaletteChangeDrawsTheIndexFirstAndBothAgainWhenOneIsOutOfRange) {
  for (int s = 0; s < 200; ++s) {
    Random draws, replay;
    draws.Seed(s * 0.7);
    replay.Seed(s * 0.7);
    const art::PaletteChange change = art::DrawPaletteChange(draws);
    int16_t a, b;
    do {
      // A number of 0.97 gives 14.58, which rounds to 15 and rejects the pair, but only after `b`
      // has taken its number too.
      a = static_cast<int16_t>(std::nearbyint(replay.Next() * 14 + 1));
      b = static_cast<int16_t>(std::nearbyint(replay.Next() * 15 + 1));
    } while (a > 14 || b > 15);
    EXPECT_EQ(change.a, a) << "seed " << s * 0.7;
    EXPECT_EQ(change.b, b) << "seed " << s * 0.7;
    // Equal next numbers show that both generators have taken equally many, so redrawing only the
    // value out of range would be noticed.
    EXPECT_EQ(draws.Next(), replay.Next());
  }
}

}  // namespace
