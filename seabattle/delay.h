// The timed wait on the seconds-since-midnight clock.
#pragma once

namespace platform {
class Machine;
}

// Busy-waits `seconds` (0 or more) on the clock; every reading is a polling step, so key
// traps run during the wait. A wait that would end after second 86399 first waits for the
// clock to pass midnight and then lasts the full time; so does a wait of 0 in the last second
// of the day. A wait above 86399 seconds never ends.
void Delay(platform::Machine& machine, double seconds);
