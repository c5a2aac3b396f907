/*
 * Keeps the alarm's time and switch in the shared clock state, which the two key routines change
 * and the status lines show. AlarmCheck matches that time against the clock's text character for
 * character. SetAlarm leaves by an exception, so the screen is rebuilt from the kept state.
 */
#include "clocks/alarm_setting.h"

#include <algorithm>

#include "clocks/alarm_state.h"
#include "platform/machine.h"

namespace alarmclock {

void StatusLines(platform::Machine& machine, const AlarmClock& clock) {
  platform::Text& text = machine.text();
  text.Locate(1, 36);
  text.Print("ALARM  " + clock.alarm_state);
  text.Locate(2, 36);
  if (clock.alarm_time != kNoAlarmTime) {
    text.PrintUsing(" \\      \\ ", {clock.alarm_time});
  } else {
    // Ten blanks, as wide as the format above (1 + 8 + 1), wipe out an earlier time.
    text.Print(std::string(10, ' '));
  }
}

void ToggleAlarm(platform::Machine& machine, AlarmClock& clock) {
  clock.alarm_state = clock.alarm_state == kAlarmOn ? kAlarmOff : kAlarmOn;
  StatusLines(machine, clock);
}

// "07:30" gives "07:30:00"; empty input leaves "00:00:00", and text past eight characters is
// dropped.
std::string LaidOverNoAlarmTime(std::string_view typed) {
  std::string time = kNoAlarmTime;
  // Not checked in any way: "7:30" becomes "7:300:00", a time that never comes.
  std::copy_n(typed.begin(), std::min(typed.size(), time.size()), time.begin());
  return time;
}

void SetAlarm(platform::Machine& machine, AlarmClock& clock) {
  machine.screen().Clear();
  machine.text().Locate(1, 1);
  clock.alarm_time =
      LaidOverNoAlarmTime(machine.keyboard().InputLine("At what time is the alarm to sound"));
  machine.screen().Clear();
  throw RebuildClock{};
}

void AlarmCheck(platform::Machine& machine, AlarmClock& clock) {
  if (clock.t != clock.alarm_time || clock.alarm_state != kAlarmOn) return;
  // F1 between two beeps switches the state but not the ringing; F2 leaves it.
  for (int i = 0; i < 20; ++i) machine.speaker().Beep();
  clock.alarm_state = kAlarmOff;
  StatusLines(machine, clock);
}

}  // namespace alarmclock
