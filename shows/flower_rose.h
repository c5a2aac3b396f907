// One pass of the rose r = 220 cos(14 A): 28 petals around a centre, a polyline of 524
// segments whose attributes step through 2-15.
#pragma once

namespace platform {
class Machine;
}

namespace flower {

struct FlowerState;

// Draws the rose around (state.x, state.y): the start pixel (x + 220, y) in
// state.rose_colour, then each segment in the attribute after the one before (15 is followed
// by 2). On return state.rose_colour holds the last segment's attribute.
void DrawRose(platform::Machine& machine, FlowerState& state);

}  // namespace flower
