// The rose-curve show KZOFLOWR: a 28-petal rose drawn three times on dark blue, then the
// palette rotated through 15 colour sets so that the colours run along the curve, for ever
// until F10 goes back to the menu. Silent, and the same in every run: it draws no random numbers.
#pragma once

namespace platform {
class Machine;
}

// The program's entry: the rose and its 1000 palette rotations, again and again.
void KzoFlowrMain(platform::Machine& machine);

namespace flower {

struct FlowerState;

// The screen and palette set up afresh (F10 armed for the way back to the menu) and the
// rose drawn three times, each pass one pixel off the last.
void FlowerShow(platform::Machine& machine, FlowerState& state);
// 1000 rotations through the palette sets, a set every 0.2 s.
void CyclePalette(platform::Machine& machine);

}  // namespace flower
