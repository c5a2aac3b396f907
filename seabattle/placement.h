// The player's fleet placement: ShipBar choices and grid clicks until a right click asks
// for the check, then the painted fleet.
#pragma once

namespace platform {
class Machine;
}

namespace seabattle {

struct SeaState;

// Left clicks choose a type on the ShipBar or put down (or, with DELETE, take away) one
// square; a right click runs ValidatePlacement. Leaves only through an accepted placement
// (on to PaintFleet) or F10.
[[noreturn]] void PlacementLoop(platform::Machine& machine, SeaState& sea);
// The check of a right click, with its message and six dots; a refusal shows its error
// message and returns false.
bool ValidatePlacement(platform::Machine& machine, SeaState& sea);
// The fleet as filled boxes in the ship colours, the pointer hidden from here on; then the
// computer's deployment.
[[noreturn]] void PaintFleet(platform::Machine& machine, SeaState& sea);

}  // namespace seabattle
