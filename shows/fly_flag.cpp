#include "platform/machine.h"
#include "shows/fly_drawing.h"
#include "shows/fly_pictures.h"

namespace fly {

void FlagStar(platform::Machine& machine, double x, double y) {
  platform::Screen& s = machine.screen();
  Polyline(s, {{x, y - 7}, {x + 6, y + 10}, {x - 9, y}, {x + 9, y}, {x - 6, y + 10}, {x, y - 7}},
           15);
  // The central pentagon, then the five points.
  for (Point p : {Point{x, y + 1}, Point{x, y - 2}, Point{x + 5, y + 1}, Point{x + 4, y + 7},
                  Point{x - 4, y + 7}, Point{x - 4, y + 2}})
    s.Fill(p.x, p.y, 15, 15);
}

void FlagPicture(platform::Machine& machine) {
  StartPicture(machine, Picture::kFlag);
  platform::Screen& s = machine.screen();
  // Thirteen stripes from white; each box reaches one row into the next stripe's.
  constexpr int h = 29;
  int c = 15;
  for (int i = 0; i <= 12; ++i) {
    s.FilledBox(5, i * h, 639, i * h + h, c);
    c = c == 15 ? 4 : 15;
  }
  s.FilledBox(5, 0, 276, 7 * h, 9);  // the canton
  s.FilledBox(2, 1, 4, 475, 1);      // the pole
  // Thirty stars, then the twenty that sit between them.
  for (int y = 13; y <= 203; y += 44)
    for (int x = 23; x <= 253; x += 46) FlagStar(machine, x, y);
  for (int y = 35; y <= 175; y += 44)
    for (int x = 46; x <= 230; x += 46) FlagStar(machine, x, y);
}

}  // namespace fly
