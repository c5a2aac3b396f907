#include "platform/machine.h"
#include "shows/fly_drawing.h"
#include "shows/fly_pictures.h"

namespace fly {

void CreaturePicture(platform::Machine& machine) {
  StartPicture(machine, Picture::kCreature);
  platform::Screen& s = machine.screen();
  // Body.
  s.Ellipse(320, 220, 150, 1);
  s.Fill(320, 220, 4, 1);
  // Beak: a triangle under a three-pixel top edge.
  s.FilledBox(305, 190, 344, 192, 1);
  s.Line(344, 192, 325, 215, 1);
  s.Line(325, 215, 305, 190, 1);
  s.Fill(325, 197, 14, 1);
  // Eyes, irises, pupils; the pupils' fills start on the black irises and fill nothing.
  for (int x : {297, 348}) {
    s.Ellipse(x, 150, 25, 1);
    s.Fill(x, 150, 15, 1);
  }
  for (int r : {10, 5}) {
    for (int x : {308, 337}) {
      s.Ellipse(x, 150, r, 1);
      s.Fill(x, 150, 1, 1);
    }
  }
  // Tufts: the first a one-pixel line, the others two pixels wide.
  s.Line(300, 110, 301, 128, 1);
  s.FilledBox(310, 110, 311, 129, 1);
  s.FilledBox(290, 110, 291, 128, 1);
  s.FilledBox(280, 110, 281, 132, 1);
  s.FilledBox(340, 110, 341, 128, 1);
  s.FilledBox(350, 110, 351, 128, 1);
  s.FilledBox(330, 110, 331, 132, 1);
  s.FilledBox(360, 110, 361, 129, 1);
  // Wings: triangles pointing down over the body's outline.
  s.FilledBox(140, 200, 250, 201, 1);
  s.Line(195, 300, 140, 200, 1);
  s.Line(250, 200, 195, 300, 1);
  s.Fill(142, 202, 4, 1);
  s.FilledBox(500, 200, 390, 201, 1);
  s.Line(445, 300, 500, 200, 1);
  s.Line(445, 300, 390, 201, 1);
  s.Fill(498, 202, 4, 1);
  // Legs, then the feet whose fills repaint the legs inside them.
  s.FilledBox(300, 405, 295, 300, 2);
  s.FilledBox(340, 405, 345, 300, 2);
  for (int x : {280, 360}) {
    s.Ellipse(x, 390, 25, 1);
    s.Fill(x, 390, 5, 1);
  }
  // Bow: two triangles meeting at (325, 220).
  s.FilledBox(295, 210, 296, 230, 1);
  s.Line(295, 210, 325, 220, 1);
  s.Line(295, 230, 325, 220, 1);
  s.Fill(300, 220, 12, 1);
  s.FilledBox(355, 210, 356, 230, 1);
  s.Line(355, 210, 325, 220, 1);
  s.Line(355, 230, 325, 220, 1);
  s.Fill(350, 220, 12, 1);
}

}  // namespace fly
