#include "platform/clock.h"

#include <cmath>
#include <limits>

#include "platform/machine.h"

namespace platform {

namespace {

// Zero-padded to `width` digits.
std::string Digits(long value, int width) {
  std::string s = std::to_string(value);
  if (s.size() < static_cast<size_t>(width)) s.insert(0, width - s.size(), '0');
  return s;
}

}  // namespace

Clock::Clock(Machine& machine) : machine_(machine) {}

float Clock::Timer() {
  double ticks = std::floor(machine_.backend().LocalTime().seconds * kTicksPerSecond);
  float reading = static_cast<float>(ticks / kTicksPerSecond);
  machine_.Poll(reading != last_timer_);
  last_timer_ = reading;
  return reading;
}

std::string Clock::TimeText() {
  // The small addition keeps hundredths such as .29 from reading as .28 after the product.
  long hundredths =
      static_cast<long>(std::floor(machine_.backend().LocalTime().seconds * 100 + 1e-6));
  long seconds = (hundredths + 50) / 100;
  std::string text = Digits(seconds / 3600, 2) + ":" + Digits(seconds / 60 % 60, 2) + ":" +
                     Digits(seconds % 60, 2);
  machine_.Poll(text != last_time_text_);
  last_time_text_ = text;
  return text;
}

std::string Clock::DateText() {
  TimeOfDay t = machine_.backend().LocalTime();
  std::string text = Digits(t.month, 2) + "-" + Digits(t.day, 2) + "-" + Digits(t.year, 4);
  machine_.Step();
  return text;
}

void Clock::Sleep(int seconds) {
  Keyboard& keyboard = machine_.keyboard();
  // Keys the host already has were pressed before the wait began.
  machine_.PumpEvents();
  const uint64_t downs = keyboard.key_downs();
  double until_s = seconds > 0 ? machine_.Now() + seconds : std::numeric_limits<double>::infinity();
  machine_.WaitUntil(until_s, [&] { return keyboard.key_downs() != downs; });
  machine_.Step();
}

}  // namespace platform
