#include "platform/clock.h"

#include <algorithm>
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

double Clock::Seconds() {
  return machine_.backend().LocalTime().seconds;
}

void Clock::Settle(bool changed, double change_s) {
  // In a busy wait nothing changes before `change_s`, so the processor may be given away
  // until just after it, or for a short while, so that keys and clicks stay prompt.
  double idle_s = std::clamp(change_s - Seconds() + kPastChange_s, 0.0, kMaxIdle_s);
  machine_.Poll(PollSource::kClock, changed, idle_s);
}

float Clock::Timer() {
  double ticks = std::floor(Seconds() * kTicksPerSecond);
  bool changed = ticks != last_ticks_;
  last_ticks_ = ticks;
  Settle(changed, std::min((ticks + 1) / kTicksPerSecond, kDay_s));
  return static_cast<float>(ticks / kTicksPerSecond);
}

std::string Clock::TimeTextAt(double seconds) {
  // The small addition keeps hundredths such as .29 from reading as .28 after the product.
  long hundredths = static_cast<long>(std::floor(seconds * 100 + 1e-6));
  long whole = (hundredths + 50) / 100;
  return Digits(whole / 3600, 2) + ":" + Digits(whole / 60 % 60, 2) + ":" + Digits(whole % 60, 2);
}

std::string Clock::TimeText() {
  double seconds = Seconds();
  std::string text = TimeTextAt(seconds);
  bool changed = text != last_time_text_;
  last_time_text_ = text;
  // The text turns at every half second past a whole one, and at midnight.
  Settle(changed, std::min(std::floor(seconds + 0.5) + 0.5, kDay_s));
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
  machine_.BeginBlockingStep();
  const uint64_t downs = keyboard.key_downs();
  double until_s = seconds > 0 ? machine_.Now() + seconds : std::numeric_limits<double>::infinity();
  machine_.WaitUntil(until_s, [&] { return keyboard.key_downs() != downs; });
  machine_.Step();
}

}  // namespace platform
