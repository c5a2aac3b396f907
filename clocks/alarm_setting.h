// The alarm: its two status lines, F1's switch, F2's new time and the ringing.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class Machine;
}

namespace alarmclock {

struct AlarmClock;

// Thrown by SetAlarm once the new time is in: the clock screen is drawn afresh and the main
// loop starts again at its wait, the clock state kept.
struct RebuildClock {};

// Row 1, column 36: "ALARM  " and AlarmState; row 2, column 36: the alarm time, or ten
// blanks while it is "00:00:00".
void StatusLines(platform::Machine& machine, const AlarmClock& clock);
// F1: " ON" becomes "OFF", anything else " ON"; the status lines again.
void ToggleAlarm(platform::Machine& machine, AlarmClock& clock);
// F2: asks for the alarm time on a cleared screen. Never returns to the interrupted step:
// it throws RebuildClock.
[[noreturn]] void SetAlarm(platform::Machine& machine, AlarmClock& clock);
// The typed text laid over "00:00:00" from its first character, at most eight characters.
std::string LaidOverNoAlarmTime(std::string_view typed);
// The last step of a pass: the time text of the pass equals AlarmTime while the alarm is on:
// twenty beeps, then the alarm is off.
void AlarmCheck(platform::Machine& machine, AlarmClock& clock);

}  // namespace alarmclock
