// The rules of the player's fleet placement, over the board alone.
#pragma once

#include <array>
#include <cstdint>

#include "seabattle/targeting_score.h"

namespace seabattle {

enum class PlacementVerdict { kAccepted, kIncomplete, kNotConsecutive };

// Whether the `length` squares of `type` run in one straight line of consecutive squares
// from the first one found (columns from the left, each from the top): to the right, down,
// down-right or up-right, tried in that order; a direction whose second square holds the
// type is kept, and a gap further on refuses the ship. A type with no square stops the
// program.
bool ShipInLine(const Layer& fleet, int type, int length);

// Accepted when all 18 squares are placed (`placed`, per type 1..6) and every ship, in type
// order, lies in line.
PlacementVerdict CheckPlacement(const Layer& fleet, const std::array<int16_t, 7>& placed);

}  // namespace seabattle
