// The sea battle's start-up: from the first statement of a run to the placement.
#pragma once

namespace platform {
class Machine;
}

namespace seabattle {

struct SeaState;

// Arms F10, sets up the screen, the click zones, the seed, the mouse and the counters of a
// fresh `sea`, draws the placement screen and goes on to the placement.
[[noreturn]] void StartGame(platform::Machine& machine, SeaState& sea);

}  // namespace seabattle
