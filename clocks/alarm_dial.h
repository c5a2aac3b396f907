// The dial's arithmetic: positions in minute units of the dial (0 at 12 o'clock, 15 at 3,
// a full turn 60), angles, points, the numerals' corners and what a time text sets.
#pragma once

#include <string_view>

namespace alarmclock {

// The dial's centre and the roof's half-width.
inline constexpr double kCx = 320, kCy = 240, kRoofHalfWidth = 55;
// The program's own value of pi, not a more precise one: its small error decides which
// pixels a hand reaches.
inline constexpr double kPi = 3.141593;

// Radians counter-clockwise from 3 o'clock, in [0, 2 pi): pi / 2 - pi n / 30, plus 2 pi
// past 15.
double ClockAngle(double n);

struct DialPoint {
  double x, y;
};
// The point at radius r and position n.
DialPoint DialAt(double n, double r);

struct Corner {
  int x, y;
};
// The top-left corner of dial number i (1-12) on the screen, to the nearest pixel.
Corner NumeralCorner(int i);

// The hand positions a time text "HH:MM:SS" sets, and the hour the time line shows.
struct HandPositions {
  double s, m, h;
  double shown_hour;
};
HandPositions PositionsOf(std::string_view time_text);

}  // namespace alarmclock
