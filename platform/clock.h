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
  // midnight. A polling step: a reading that has not changed gives the processor away for a
  // moment; after a few, as in a busy wait, until just after the next tick or midnight (50 ms
  // at the most), so a busy wait costs almost nothing and still ends right after its tick.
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
  // Unchanged readings that only give the processor away for a moment: a wait of 0 and the
  // first reads of a wait stay quick.
  static constexpr int kQuickReads = 2;
  // How far past a change of the reading a busy wait wakes, and how long it may sleep.
  static constexpr double kPastChange_s = 0.0005;
  static constexpr double kMaxIdle_s = 0.05;

  double Seconds();
  // The end of a polling read: `same_reads` counts the unchanged readings in a row; nothing
  // changes before `change_s` (seconds since midnight).
  void Settle(bool changed, int& same_reads, double change_s);
  static std::string TimeTextAt(double seconds);

  Machine& machine_;
  double last_ticks_ = -1;
  std::string last_time_text_;
  int same_ticks_ = 0, same_texts_ = 0;
};

}  // namespace platform
