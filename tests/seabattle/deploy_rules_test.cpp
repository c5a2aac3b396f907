// The computer's deployment draws and the opening patterns, fed with chosen random values.
#include <gtest/gtest.h>

#include <vector>

#include "seabattle/deploy_rules.h"

namespace seabattle {
namespace {

// Hands out the given values in turn; running out is a test failure.
class Draws {
 public:
  explicit Draws(std::vector<double> values) : values_(std::move(values)) {}
  // The returned function points back to this object, so the Draws must outlive it. The position
  // is kept here, which lets used() tell afterwards how many values were taken.
  RandomDraw fn() {
    return [this] {
      if (next_ >= values_.size()) {
        ADD_FAILURE() << "more random draws than given";
        return 0.0;
      }
      return values_[next_++];
    };
  }
  size_t used() const { return next_; }

 private:
  std::vector<double> values_;
  size_t next_ = 0;
};

// The draw that gives v for "random x scale + 1, rounded".
double For(int v, double scale) {
  // Undoes the formula: Coord(5) is 0.4, and 0.4 x 10 + 1 = 5; Dir(7) is 0.75, and 0.75 x 8 + 1 =
  // 7.
  return (v - 1) / scale;
}
double Coord(int v) {
  return For(v, 10);
}
double Dir(int d) {
  return For(d, 8);
}

struct PlaceCase {
  const char* what;
  // Holds the values for refused attempts too, in the order they are asked for.
  std::vector<double> draws;
  ShipPlacement expected;
};

class Placement : public testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, DrawsUntilTheShipFits) {
  const PlaceCase& k = GetParam();
  Layer fleet{};
  fleet[3][3] = 6;  // a ship square in the way
  Draws draws(k.draws);
  ShipPlacement p = DrawShipPlacement(draws.fn(), fleet, 4);
  EXPECT_EQ(p.x, k.expected.x) << k.what;
  EXPECT_EQ(p.y, k.expected.y) << k.what;
  EXPECT_EQ(p.direction, k.expected.direction) << k.what;
  // Catches a draw that was skipped, such as a direction never asked for; one draw too many
  // already fails inside Draws.
  EXPECT_EQ(draws.used(), k.draws.size()) << k.what;
}

// A refused coordinate is redrawn alone: 0.96 x 10 + 1 = 10.6 rounds to 11, and the next value
// replaces it. A start on the ship square costs two draws, while a run that fails costs three,
// since its direction was already drawn. Direction 3 from (1, 1) passes (2, 2) and meets the ship
// at (3, 3).
INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    testing::Values(PlaceCase{"first try", {Coord(5), Coord(6), Dir(7)}, {5, 6, 7}},
                    PlaceCase{"11 is drawn again, for x and for y",
                              {0.96, Coord(4), 0.999, Coord(2), Dir(1)},
                              {4, 2, 1}},
                    PlaceCase{"a half rounds to even: 1.5 gives 2, 0.049 gives 1",
                              {0.05, 0.049, Dir(1)},
                              {2, 1, 1}},
                    PlaceCase{"9 counts as direction 1", {Coord(1), Coord(1), 0.999}, {1, 1, 1}},
                    PlaceCase{"start on a ship: new start, no direction drawn",
                              {Coord(3), Coord(3), Coord(8), Coord(2), Dir(1)},
                              {8, 2, 1}},
                    PlaceCase{"run leaves the grid: new start and direction",
                              {Coord(9), Coord(9), Dir(7), Coord(9), Coord(9), Dir(5)},
                              {9, 9, 5}},
                    PlaceCase{"run meets a ship: new start and direction",
                              {Coord(1), Coord(1), Dir(3), Coord(1), Coord(1), Dir(1)},
                              {1, 1, 1}}));

TEST(OpeningPatternChoice, OneAtHalfTheWeight) {
  struct Case {
    double draw;
    int pattern;
  };
  // The draws 0.11 and 0.112 lie on either side of 1/9, and 0.777 and 0.778 on either side of 7/9.
  // That agrees with random x 4.5 + 1, rounded: 0.5 gives 3.25, so pattern 3, and pattern 1 gets a
  // range half as wide as the others.
  for (Case k : {Case{0.0, 1}, Case{0.11, 1}, Case{0.112, 2}, Case{0.5, 3}, Case{0.7, 4},
                 Case{0.777, 4}, Case{0.778, 5}, Case{0.999, 5}}) {
    Draws draws({k.draw});
    EXPECT_EQ(DrawOpeningPattern(draws.fn()), k.pattern) << k.draw;
  }
}

struct PatternCase {
  const char* what;
  int pattern;
  std::vector<double> draws;
  // The order matters, and a square may appear twice.
  std::vector<Square> shots;
};

class Pattern : public testing::TestWithParam<PatternCase> {};

TEST_P(Pattern, FiresItsSquaresInOrder) {
  const PatternCase& k = GetParam();
  Draws draws(k.draws);
  EXPECT_EQ(OpeningPattern(k.pattern, draws.fn(), 6), k.shots) << k.what;
  EXPECT_EQ(draws.used(), k.draws.size()) << k.what;
}

// Scale 3 gives a start of 1 to 4, so a line of six squares ends at 9 at the latest. In the
// diagonal, a refused column still uses up its row draw: columns 5 and 11 take two values each
// before column 10 is accepted. In pattern 5 both cases fit a second corner at (9 - x, 8 - y): (1,
// 2) leads to (8, 6), and (4, 4) leads to (5, 4), which the first triple already holds.
INSTANTIATE_TEST_SUITE_P(
    Table, Pattern,
    testing::Values(PatternCase{"random shots have no squares", 1, {}, {}},
                    PatternCase{"diagonal to the right from columns 1..4",
                                2,
                                {Coord(4), For(4, 3)},
                                {{4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
                    PatternCase{"never column 5 or 11; from 6..10 to the left",
                                2,
                                {Coord(5), For(1, 3), 0.999, For(2, 3), Coord(10), For(1, 3)},
                                {{10, 1}, {9, 2}, {8, 3}, {7, 4}, {6, 5}, {5, 6}}},
                    PatternCase{"column",
                                3,
                                {For(10, 9), For(3, 3)},
                                {{10, 3}, {10, 4}, {10, 5}, {10, 6}, {10, 7}, {10, 8}}},
                    PatternCase{"row",
                                4,
                                {For(4, 3), For(1, 9)},
                                {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}},
                    PatternCase{"two L-shaped triples",
                                5,
                                {For(1, 3), For(2, 3)},
                                {{1, 2}, {2, 2}, {1, 3}, {8, 6}, {9, 6}, {8, 7}}},
                    PatternCase{"x = y = 4 asks for (5, 4) twice",
                                5,
                                {For(4, 3), For(4, 3)},
                                {{4, 4}, {5, 4}, {4, 5}, {5, 4}, {6, 4}, {5, 5}}}));

}  // namespace
}  // namespace seabattle
