// The alarm clock KZOALARM: a clock face in a house-shaped case, hands that move once a
// second, the time and date in text, and the alarm on F1 and F2.
#pragma once

namespace platform {
class Machine;
}

// The program's entry: start-up, then the clock screen and its loop until F10.
void KzoAlarmMain(platform::Machine& machine);

namespace alarmclock {

struct AlarmClock;

// Case, roof, face, numerals, key labels and status lines; arms F1 and F2, then runs on
// into the main loop. Never returns: it leaves by F2's RebuildClock or F10's QuitToMenu.
[[noreturn]] void Redraw(platform::Machine& machine, AlarmClock& clock);
// Builds the image of dial number i (1-12) in the NumeralBitmap, using the top-left cells.
void StampNumeral(platform::Machine& machine, AlarmClock& clock, int i);

}  // namespace alarmclock
