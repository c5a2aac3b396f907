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
  // midnight. A polling step: when the program plainly polls (a busy wait), a reading that
  // has not changed gives the processor away until just after the next tick or midnight (50
  // ms at the most), so a busy wait costs almost nothing and still ends right after its tick;
  // a reading between other steps, and a wait of 0, costs nothing.
  float Timer();
  // "HH:MM:SS" of the local time: seconds rounded from the hundredths (.50 counts as the next
  // second, carried into minutes and hours, so the last half second of the day reads
  // "24:00:00"). A polling step like Timer, waking just after the text turns.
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
  static constexpr double kDay_s = 86400;
  // How far past a change of the reading a busy wait wakes, and how long it may sleep.
  static constexpr double kPastChange_s = 0.0005;
  static constexpr double kMaxIdle_s = 0.05;

  double Seconds();
  // The end of a polling read: nothing changes before `change_s` (seconds since midnight).
  void Settle(bool changed, double change_s);
  static std::string TimeTextAt(double seconds);

  Machine& machine_;
  double last_ticks_ = -1;
  std::string last_time_text_;
};

}  // namespace platform
