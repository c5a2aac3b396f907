// What every picture of the show starts with, and the one drawing operation the screen has
// no call for.
#pragma once

#include <initializer_list>

namespace platform {
class Machine;
class Screen;
}  // namespace platform

namespace fly {

// The pictures in the order the show draws them.
enum class Picture { kBunny, kCreature, kBalloon, kRingsAndStars, kSnowman, kFlag };

// Clears the whole screen to attribute 0, then sets the picture's palette entries in their
// order. Nothing else sets an entry, so the others keep what an earlier picture (or the mode)
// left in them.
void StartPicture(platform::Machine& machine, Picture picture);

struct Point {
  double x, y;
};
// The lines p1-p2, p2-p3 and so on, in that order.
void Polyline(platform::Screen& screen, std::initializer_list<Point> points, int colour);

}  // namespace fly
