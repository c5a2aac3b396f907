// The sea battle's start-up: from the first statement of a run to the placement.
#pragma once

#include <string_view>

namespace platform {
class Machine;
}

namespace seabattle {

struct SeaState;

// The seed of a game: the seconds of one reading of the time text times the hours of a
// second reading. 0 in the first hour and in the first second of every minute.
double TimeSeed(std::string_view seconds_reading, std::string_view hours_reading);

// Arms F10, sets up the screen, the click zones, the seed, the mouse and the counters of a
// fresh `sea`, draws the placement screen and goes on to the placement.
[[noreturn]] void StartGame(platform::Machine& machine, SeaState& sea);

}  // namespace seabattle
