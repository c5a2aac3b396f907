// The time-of-day clock.
#pragma once

#include <string>

namespace platform {

class Machine;

class Clock {
 public:
  static constexpr double kTicksPerSecond = 18.2065;

  explicit Clock(Machine& machine);

  // Seconds since midnight, single precision, in steps of one tick (1 / 18.2065 s): the
  // whole ticks of the local time, so it reads up to about 86399.97 and falls back to 0 at
  // midnight. A polling step: a busy wait on it gives the processor away while the reading
  // stays the same.
  float Timer();
  // "HH:MM:SS" of the local time: seconds rounded from the hundredths (.50 counts as the next
  // second, carried into minutes and hours, so the last half second of the day reads
  // "24:00:00"). A polling step like Timer, changed when the text changes.
  std::string TimeText();
  // "MM-DD-YYYY" of the local date. A step.
  std::string DateText();
  // A key-ended wait of whole seconds: ends when a key goes down while it runs (keys without a
  // character and auto-repeats too, trapped keys too); keys waiting before it do not end it
  // and the key that ends it stays unread. The time is measured as elapsed time, so midnight
  // does not matter. 0 (or less) waits for a key alone. A blocking step: the handler of a
  // trapped key that ended it runs right after.
  void Sleep(int seconds);

 private:
  Machine& machine_;
  float last_timer_ = -1;
  std::string last_time_text_;
};

}  // namespace platform
