#include "platform/machine.h"
#include "shows/fly_drawing.h"
#include "shows/fly_pictures.h"
#include "shows/snowflake.h"

namespace fly {

void Snowflake(platform::Machine& machine) {
  const double x = machine.random().Next() * 635 + 4;
  const double y = machine.random().Next() * 350;
  // The position stays real: the stroke's ends round only as they are drawn.
  ::Snowflake(machine, x, y);
}

void SnowmanPicture(platform::Machine& machine) {
  StartPicture(machine, Picture::kSnowman);
  platform::Screen& s = machine.screen();
  // Sky over the white ground; its column 640 lies off the screen.
  s.FilledBox(0, 0, 640, 359, 9);
  // Three balls, bottom to head.
  struct Ball {
    int y, r;
  };
  for (Ball b : {Ball{302, 60}, Ball{208, 40}, Ball{140, 30}}) {
    s.Ellipse(320, b.y, b.r, 15);
    s.Fill(320, b.y, 15, 15);
  }
  // Eyes.
  for (int x : {310, 330}) {
    s.Ellipse(x, 130, 3, 1);
    s.Fill(x, 130, 1, 1);
  }
  // Nose: a black triangle that stays white inside.
  s.Line(315, 138, 325, 138, 1);
  s.Line(315, 138, 320, 152, 1);
  s.Line(325, 138, 320, 152, 1);
  s.Fill(318, 143, 15, 1);
  // Smile: the lower halves of six flat ellipses.
  for (int r = 10; r <= 15; ++r) s.Arc(320, 153, r, 4, 3.15, 6.2, 0.2);
  // Pipe and hat.
  s.FilledBox(320, 156, 340, 157, 1);
  s.FilledBox(340, 157, 347, 147, 1);
  s.FilledBox(290, 114, 350, 117, 1);
  s.FilledBox(304, 87, 337, 113, 1);
  // Nose dots, a row shorter by one at each end every second row.
  for (int j = 0; j <= 5; ++j)
    for (int x = 317 + j; x <= 323 - j; x += 2) s.Pixel(x, 140 + 2 * j, 6);
  // Buttons.
  for (int y = 185; y <= 230; y += 20) {
    s.Ellipse(320, y, 3, 1);
    s.Fill(320, y, 1, 1);
  }
  // Scarf: the knot, then the end as the band between two arcs closed by a short line.
  s.FilledBox(296, 165, 340, 173, 4);
  s.Arc(300, 50, 350, 4, 4.4, 4.71, 0.35);
  s.Arc(300, 50, 330, 4, 4.4, 4.71, 0.35);
  s.Line(192, 168, 202, 159, 4);
  s.Fill(195, 166, 4, 4);
  for (int flake = 0; flake < 3500; ++flake) Snowflake(machine);
}

}  // namespace fly
