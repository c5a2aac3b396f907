#include "platform/machine.h"
#include "shows/fly_drawing.h"
#include "shows/fly_pictures.h"

namespace fly {

void BalloonPicture(platform::Machine& machine) {
  StartPicture(machine, Picture::kBalloon);
  platform::Screen& s = machine.screen();
  // Basket and its weave.
  s.FilledBox(265, 405, 375, 455, 6);
  for (int y = 405; y <= 455; y += 5) s.Line(265, y, 375, y, 14);
  for (int x = 265; x <= 375; x += 5) s.Line(x, 406, x, 454, 14);
  // Ropes.
  s.Line(207, 317, 265, 405, 1);
  s.Line(280, 365, 295, 405, 1);
  s.Line(365, 365, 345, 405, 1);
  s.Line(435, 317, 375, 405, 1);
  // Envelope: six outlines through its top and bottom, dividing it into eleven gores.
  for (double aspect : {1.0, 1.25, 1.65, 2.45, 4.05, 6.75}) s.Ellipse(320, 220, 150, 1, aspect);
  struct Gore {
    int x, y, colour;
  };
  // The seed (300, 150) lies on the innermost outline, so that fill paints nothing.
  for (Gore g : {Gore{200, 180, 2}, Gore{220, 180, 3}, Gore{250, 180, 4}, Gore{270, 180, 5},
                 Gore{290, 150, 8}, Gore{300, 150, 9}, Gore{330, 150, 10}, Gore{350, 150, 11},
                 Gore{370, 150, 12}, Gore{390, 150, 13}, Gore{410, 150, 14}, Gore{430, 150, 15}})
    s.Fill(g.x, g.y, g.colour, 1);
}

}  // namespace fly
