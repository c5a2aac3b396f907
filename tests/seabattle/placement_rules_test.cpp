/*
 * Drives the fleet check without a machine or a screen: rows of text become a board plus a square
 * count per ship type, and both go to CheckPlacement, which answers with a verdict. The table of
 * fleets covers missing squares, straight ships and broken ones, while the tests below it call
 * ShipInLine directly for one type at a time. Board and counts must describe the same fleet, so
 * FromRows fills them in one pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "seabattle/placement_rules.h"
#include "seabattle/ships.h"

namespace {

using seabattle::CheckPlacement;
using seabattle::Layer;
using seabattle::PlacementVerdict;
using seabattle::ShipInLine;

// A fleet drawn as ten rows of ten squares: '.' water, '1'..'6' a ship type.
struct FleetCase {
  // Becomes the suffix of the test's name, so it has to be unique in the table and made of letters
  // and digits.
  const char* name;
  std::vector<std::string> rows;
  PlacementVerdict verdict;
};

// Squares are 1-based and indexed column first: the character in the third row, first column lands
// in fleet[1][3]. Both results start from zero, so the caller need not set up `placed`, and its
// entry 0 stays 0 because water is skipped. Ten rows of ten characters are required, since the
// indexing is unchecked.
Layer FromRows(const std::vector<std::string>& rows, std::array<int16_t, 7>& placed) {
  Layer fleet{};
  placed = {};
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 10; ++x) {
      const char c = rows[y - 1][x - 1];
      if (c == '.') continue;
      fleet[x][y] = static_cast<int16_t>(c - '0');
      ++placed[c - '0'];
    }
  }
  return fleet;
}

class PlacementRulesTest : public ::testing::TestWithParam<FleetCase> {};

TEST_P(PlacementRulesTest, CountsAndStraightnessDecide) {
  std::array<int16_t, 7> placed;
  const Layer fleet = FromRows(GetParam().rows, placed);
  EXPECT_EQ(CheckPlacement(fleet, placed), GetParam().verdict);
}

constexpr auto kAccepted = PlacementVerdict::kAccepted;
constexpr auto kIncomplete = PlacementVerdict::kIncomplete;
constexpr auto kNotConsecutive = PlacementVerdict::kNotConsecutive;

// Types 1 and 2 take two squares, 3 and 4 three, 5 and 6 four. OneSquareShort gives type 6 only
// three, which makes the fleet incomplete although its ships are all straight. Ships may touch,
// and two diagonals may cross between squares, as those of types 1 and 2 do.
INSTANTIATE_TEST_SUITE_P(
    Fleets, PlacementRulesTest,
    ::testing::Values(
        FleetCase{"Empty",
                  {"..........", "..........", "..........", "..........", "..........",
                   "..........", "..........", "..........", "..........", ".........."},
                  kIncomplete},
        FleetCase{"OneSquareShort",
                  {"11........", "22........", "333.......", "444.......", "5555......",
                   "666.......", "..........", "..........", "..........", ".........."},
                  kIncomplete},
        FleetCase{"RowsSideBySide",
                  {"11........", "22........", "333.......", "444.......", "5555......",
                   "6666......", "..........", "..........", "..........", ".........."},
                  kAccepted},
        FleetCase{"ABentShipAtTheBottom",
                  {"1........6", "1........6", "2........6", "2........6", "3.........",
                   "3.........", "3.........", "4...5.....", "4...5.....", "4...55...."},
                  kNotConsecutive},
        FleetCase{"ColumnsAndEdgesStraight",
                  {"1........6", "1........6", "2........6", "2........6", "3.........",
                   "3...5.....", "3...5.....", "4...5.....", "4...5.....", "4........."},
                  kAccepted},
        FleetCase{"ABentDiagonal",
                  {"5........1", ".5......1.", "..5.......", "...5....2.", ".......2..",
                   "..........", "..6.......", ".6.333....", "6..444....", "6........."},
                  kNotConsecutive},
        FleetCase{"DiagonalsBothWays",
                  {"5........1", ".5......1.", "..5.......", "...5....2.", "...6...2..",
                   "..6.......", ".6..333...", "6...444...", "..........", ".........."},
                  kAccepted},
        FleetCase{"DiagonalsCrossingBetweenSquares",
                  {"12........", "21........", "333.......", "444.......", "5555......",
                   "6666......", "..........", "..........", "..........", ".........."},
                  kAccepted},
        FleetCase{"AnL",
                  {"11........", "22........", "33........", "3.........", "444.......",
                   "5555......", "6666......", "..........", "..........", ".........."},
                  kNotConsecutive},
        FleetCase{"AGap",
                  {"11........", "22........", "333.......", "444.......", "55.55.....",
                   "6666......", "..........", "..........", "..........", ".........."},
                  kNotConsecutive},
        FleetCase{"ASplitShip",
                  {"11........", "22........", "33......3.", "444.......", "5555......",
                   "6666......", "..........", "..........", "..........", ".........."},
                  kNotConsecutive}),
    [](const ::testing::TestParamInfo<FleetCase>& info) { return std::string(info.param.name); });

TEST(ShipInLineTest, TheFirstSquareFoundTakesTheFirstDirectionWhoseNextSquareHoldsTheShip) {
  Layer fleet{};
  // A C ship from (2,3) up and to the right.
  fleet[2][3] = fleet[3][2] = fleet[4][1] = 3;
  EXPECT_TRUE(ShipInLine(fleet, 3, 3));
  // A square to the right of the first one takes that direction, and the rest then fails.
  fleet[3][3] = 3;
  // Three squares remain: (2,3), (3,3) and (3,2). Going right from (2,3) finds (3,3), then needs
  // (4,3), which is water.
  fleet[4][1] = 0;
  EXPECT_FALSE(ShipInLine(fleet, 3, 3));
  // A ship running off the board meets the margin.
  Layer edge{};
  edge[9][1] = edge[10][1] = 5;
  // Type 5 has its four squares, but in two pairs: right of (10,1) lies column 11, and below (1,6)
  // lies water, so neither pair grows to four.
  edge[1][5] = edge[1][6] = 5;
  EXPECT_FALSE(ShipInLine(edge, 5, 4));
}

TEST(ShipInLineTest, AShipWithNoSquareStopsTheProgram) {
  // An absent ship throws instead of giving false, so a caller has to know that the type has at
  // least one square on the board.
  EXPECT_THROW(ShipInLine(Layer{}, 4, 3), platform::ProgramStop);
}

}  // namespace
