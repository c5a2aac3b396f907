// The winter scene KZOXMAS: a fir tree under a fading sky, a greeting banner, a tune, and
// snow that falls for ever until F10 goes back to the menu.
#pragma once

namespace platform {
class Machine;
}

// The program's entry: the scene, its snow loop, the scene afresh, until F10.
void KzoXmasMain(platform::Machine& machine);
