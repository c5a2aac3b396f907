// The whole state of the alarm clock KZOALARM, one value per run. Every routine of the
// program takes (platform::Machine&, AlarmClock&).
#pragma once

#include <string>

#include "platform/screen.h"

namespace alarmclock {

// "00:00:00" at start; in the time field it stands for no alarm time.
inline constexpr const char* kNoAlarmTime = "00:00:00";
inline constexpr const char* kAlarmOn = " ON";
inline constexpr const char* kAlarmOff = "OFF";

struct AlarmClock {
  // The face's attribute: it fills the face and erases the hands.
  int face_colour = 0;
  // Dial positions (minute units, 0 up to 60) of this pass and the previous one.
  double s = 0, m = 0, h = 0;
  double os = 0, om = 0, oh = 0;
  std::string t;                     // the last time text seen
  platform::Capture numeral_bitmap;  // NumeralBitmap: one numeral's 24 x 17 image
  std::string alarm_time;            // AlarmTime: eight characters like the time text
  std::string alarm_state;           // AlarmState: " ON" or "OFF"
};

}  // namespace alarmclock
