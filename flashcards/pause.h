// The midnight-safe pause of the flashcard trainer, which the pattern show links too.
#pragma once

namespace platform {
class Machine;
}

// Busy-waits `seconds` on the seconds-since-midnight clock by the sea battle's Delay rule:
// a wait that would end after second 86399 starts afresh once the clock has passed midnight;
// 0 returns at once but in the last second of the day. Key traps run during the wait.
void Pause(platform::Machine& machine, double seconds);
