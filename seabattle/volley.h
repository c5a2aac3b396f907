// The player's side of every round: one shot per own ship afloat on the target grid, and
// the report that tells only the classes hit and sunk.
#pragma once

namespace platform {
class Machine;
}

namespace seabattle {

struct SeaState;

// The round message, "  You have # shots this round" on row 25 and the cross pointer; each
// shot is a left click on a target square not fired at before (others are ignored, a square
// fired at beeps). Ends with the report, or in GameOver when the last computer ship sinks.
void PlayerVolley(platform::Machine& machine, SeaState& sea);

// Row 29 behind the round message: "Sunk a X! " with a tune for every ship sunk, then
// "n hit[s] in X! " per class hit, or "No hits".
void VolleyReport(platform::Machine& machine, SeaState& sea);

}  // namespace seabattle
