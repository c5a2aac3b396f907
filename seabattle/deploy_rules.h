// The computer's deployment and its opening volley as pure rules over random draws: where
// each ship goes, which of the five opening patterns fires and at which squares.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "seabattle/targeting_score.h"

namespace seabattle {

// The next real in [0, 1) of the program's random generator.
using RandomDraw = std::function<double()>;

// Directions 1..8 a computer ship may run in (index 0 is direction 1).
inline constexpr std::array<GridStep, 8> kDeployDirections = {
    {{0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 0}, {-1, -1}, {1, 0}, {-1, 1}}};

struct ShipPlacement {
  int x = 0, y = 0;
  int direction = 0;  // 1..8
};

// Draws a start square and a direction until a ship of `size` squares fits: a start on a
// ship draws a new start, a run that leaves the grid or meets a ship a new start and
// direction. Column 1 and row 1 come up at half the weight of the others.
ShipPlacement DrawShipPlacement(const RandomDraw& draw, const Layer& fleet, int size);

// Pattern 1..5 of the opening volley: 1 at half the weight of each of the others.
int DrawOpeningPattern(const RandomDraw& draw);

// The squares of opening pattern 2..5 in firing order, drawing its start square; pattern 1
// is six random shots and has none. `computer_shots` is the length of the column and row
// patterns.
std::vector<Square> OpeningPattern(int pattern, const RandomDraw& draw, int computer_shots);

}  // namespace seabattle
