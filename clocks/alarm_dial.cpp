#include "clocks/alarm_dial.h"

#include <cmath>

#include "platform/format.h"

namespace alarmclock {

double ClockAngle(double n) {
  double a = kPi / 2 - kPi * n / 30;
  if (n > 15) a += 2 * kPi;
  return a;
}

DialPoint DialAt(double n, double r) {
  const double a = ClockAngle(n);
  return {kCx + r * std::cos(a), kCy - r * std::sin(a)};
}

Corner NumeralCorner(int i) {
  const double a = ClockAngle(5 * i);
  double x = std::cos(a) * 190 - 11 + kCx;
  if (i > 9) x -= 3;  // two digits: the image starts one blank earlier
  const double y = kCy - std::sin(a) * 176 - 3;
  return {static_cast<int>(platform::RoundHalfEven(x)),
          static_cast<int>(platform::RoundHalfEven(y))};
}

HandPositions PositionsOf(std::string_view time_text) {
  HandPositions p;
  p.s = platform::TextValue(time_text.substr(time_text.size() - 2));
  p.m = platform::TextValue(time_text.substr(3));  // reading stops at the colon
  const double hour = platform::TextValue(time_text.substr(0, 2));
  p.h = 5 * (static_cast<int>(hour) % 12) + p.m / 12;
  // 12-hour form without AM or PM: 0 stays 0, and the "24" of the day's last half second reads 12.
  p.shown_hour = hour > 12 ? hour - 12 : hour;
  return p;
}

}  // namespace alarmclock
