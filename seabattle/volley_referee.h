// Refereeing a shot that hit a ship, the same rule for both sides.
#pragma once

#include <cstdint>

namespace seabattle {

struct SeaState;

// A hit on a ship of `type` (1..6): one more hit of its class in the volley, one square fewer
// in `squares_left`; at the ship's last square one more sunk of the class and one ship fewer
// in `ships_afloat`. True when that was the side's last ship afloat.
bool CountHit(SeaState& sea, int type, int16_t& squares_left, int16_t& ships_afloat);

}  // namespace seabattle
