#include "platform/machine.h"
#include "shows/fly_drawing.h"
#include "shows/fly_pictures.h"

namespace fly {

void BunnyPicture(platform::Machine& machine) {
  StartPicture(machine, Picture::kBunny);
  platform::Screen& s = machine.screen();
  // Body and tail.
  s.Ellipse(320, 340, 100, 15);
  s.Fill(320, 340, 15, 15);
  s.Ellipse(420, 370, 35, 15);
  s.Fill(420, 370, 15, 15);
  // Feet and their grey soles.
  s.Ellipse(275, 425, 30, 1, 0.25);
  s.Ellipse(355, 425, 30, 1, 0.25);
  s.Fill(280, 420, 1, 1);
  s.Fill(350, 420, 1, 1);
  for (int y = 429; y <= 434; ++y) {
    s.Line(250, y, 300, y, 7);
    s.Line(330, y, 380, y, 7);
  }
  // Head and ears.
  s.Ellipse(320, 180, 60, 15);
  s.Fill(320, 180, 15, 15);
  s.Ellipse(290, 83, 50, 1, 3);
  s.Fill(290, 83, 15, 1);
  s.Ellipse(350, 83, 50, 1, 3);
  s.Fill(350, 83, 15, 1);
  // Eyes, then their pupils.
  for (int x : {300, 340}) {
    s.Ellipse(x, 160, 7, 1);
    s.Fill(x, 160, 12, 1);
  }
  for (int x : {300, 340}) {
    s.Ellipse(x, 160, 3, 1);
    s.Fill(x, 160, 1, 1);
  }
  // Nose: each circle filled as it is drawn, the second from inside its own part.
  s.Ellipse(317, 172, 7, 8);
  s.Fill(317, 172, 8, 8);
  s.Ellipse(323, 172, 7, 8);
  s.Fill(328, 172, 8, 8);
  // Whiskers.
  s.Line(315, 183, 280, 175, 1);
  s.Line(315, 185, 280, 185, 1);
  s.Line(315, 187, 280, 194, 1);
  s.Line(325, 183, 360, 175, 1);
  s.Line(325, 185, 360, 185, 1);
  s.Line(325, 187, 360, 194, 1);
  // Mouth, the line down from the nose, and the two teeth left white inside the mouth.
  for (int r = 25; r <= 28; ++r) s.Ellipse(320, 205, r, 8, 0.25);
  s.FilledBox(319, 180, 321, 190, 8);
  s.Line(310, 198, 310, 208, 8);
  s.Line(310, 208, 330, 208, 8);
  s.FilledBox(330, 208, 329, 198, 8);
  s.FilledBox(319, 198, 320, 208, 8);
  s.Fill(320, 209, 8, 8);
  // Front paws, outlines only.
  s.Ellipse(280, 330, 20, 8, 0.7);
  s.Ellipse(360, 330, 20, 8, 0.7);
}

}  // namespace fly
