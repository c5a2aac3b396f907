// The digital clock KZOCLOCK: four block digits of the 12-hour time, a colon that blinks once a
// second, the time with seconds in small text at the top, and the chime behind its switch.
#pragma once

#include <string_view>

namespace platform {
class Machine;
}

// The program's entry: the clock as delivered, its chime off, until F10.
void KzoClockMain(platform::Machine& machine);

namespace digitalclock {

// ChimeSwitch as the program sets it: "N" is off, any other value on.
inline constexpr std::string_view kChimeSwitch = "N";

// Start-up with the chime's switch set to `chime_switch`, then the main loop. Never returns:
// it leaves by F10's QuitToMenu.
[[noreturn]] void RunClock(platform::Machine& machine, std::string_view chime_switch);

}  // namespace digitalclock
