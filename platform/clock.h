// The time-of-day clock.
#pragma once

#include <string>

namespace platform {

class Machine;

class Clock {
 public:
  static constexpr double kTicksPerSecond = 18.2065;

  explicit Clock(Machine& machine);

  // Seconds since midnight, single precision, in steps of one tick (1 / 18.2065 s), falling
  // back to 0 at midnight. A polling step: a busy wait on it gives the processor away.
  float Timer();
  // "HH:MM:SS": seconds rounded from the hundredths (.50 counts as the next second, carried
  // into minutes and hours, so the last half second of the day reads "24:00:00").
  std::string TimeText();
  // "MM-DD-YYYY".
  std::string DateText();
  // A key-ended wait of whole seconds: ends when a key goes down while it runs (keys without a
  // character and auto-repeats too, trapped keys too); keys waiting before it do not end it
  // and the key that ends it stays unread. 0 waits for a key alone.
  void Sleep(int seconds);

 private:
  Machine& machine_;
};

}  // namespace platform
