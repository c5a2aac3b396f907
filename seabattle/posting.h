// The player's notes between rounds: round numbers written into the pyramid of the posting
// board, one cell per square of each computer ship. Nothing in the game reads them.
#pragma once

namespace platform {
class Machine;
}

namespace seabattle {

struct SeaState;

// Whether the pyramid has cell `column` (1..4) in click row `row`: rows 3..8 are S1, S2,
// C1, C2, B1, B2, each with one cell per square of the ship.
constexpr bool PostingCell(int row, int column) {
  return row >= 3 && row <= 8 && column >= 1 && column <= (row + 1) / 2;
}

// Writes the current round (or a round 1..24 or the blank of ERASE picked on the RoundBar)
// into clicked cells until the right button; then the label is wiped.
void PostingLoop(platform::Machine& machine, SeaState& sea);

}  // namespace seabattle
