// The chime: a note at the quarters, a tune and one strike for each hour on the full hour.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class Machine;
}

namespace digitalclock {

struct DigitalClock;

// The tune for the digit text `digits` (hour and minute characters): the hour tune with
// one strike for each hour at minute 0, the quarter-hour note at 15, 30 and 45, else nothing.
std::string ChimeTune(std::string_view digits);
// Plays the tune of D in the background, unless ChimeSwitch is "N".
void Chime(platform::Machine& machine, const DigitalClock& clock);

}  // namespace digitalclock
