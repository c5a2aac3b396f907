#include "platform/machine.h"
#include "shows/fly_drawing.h"
#include "shows/fly_pictures.h"

namespace fly {

namespace {

// Four phrases in the run's standard tempo and length, each played to its end.
constexpr const char* kTune[] = {
    "O4C2.E-.E-8O3A-B-O4CO3A-B-B-8.B-16B-O4C8O3B-8A-8B-8O4C8O3A-8B-2P4",
    "O4C2.E-.E-8O3A-B-O4CO3A-B-B-8.B-16B-O4C8O3B-8A-8.B-16O4C8O3B-8A-2P3",
    "O4CO3A8.A16O4CO3AF+8.A16O4D8.D16O3BG",
    "O4CO3A8.A16O4CO3AF+8.A16O4D8.D16O3GP4",
};

// One star: its closed outline, then fills that stop only at its own colour, so it paints
// over the earlier stars inside it.
void Star(platform::Screen& s, std::initializer_list<Point> outline,
          std::initializer_list<Point> seeds, int colour) {
  Polyline(s, outline, colour);
  for (Point p : seeds) s.Fill(p.x, p.y, colour, colour);
}

}  // namespace

void RingsAndStarsPicture(platform::Machine& machine) {
  StartPicture(machine, Picture::kRingsAndStars);
  platform::Screen& s = machine.screen();
  // Rings five pixels thick: every ring's radius-40 circle first, then the radius-41 ones...
  for (int k = 0; k <= 4; ++k) {
    s.Ellipse(320, 305, 40 + k, 1);
    s.Ellipse(375, 350, 40 + k, 10);
    s.Ellipse(265, 350, 40 + k, 14);
    s.Ellipse(210, 305, 40 + k, 9);
    s.Ellipse(430, 305, 40 + k, 4);
  }
  // The bar the stars stand on.
  s.FilledBox(140, 265, 510, 262, 1);
  Star(s, {{510, 262}, {450, 100}, {390, 262}, {540, 160}, {360, 160}, {510, 262}},
       {{508, 260}, {450, 105}, {535, 161}, {460, 172}, {394, 258}}, 4);
  Star(s, {{450, 262}, {390, 100}, {330, 262}, {480, 160}, {300, 160}, {450, 262}},
       {{446, 258}, {390, 105}, {475, 161}, {400, 172}, {334, 258}}, 15);
  Star(s, {{270, 262}, {210, 100}, {140, 262}, {310, 160}, {110, 160}, {270, 262}},
       {{268, 260}, {210, 105}, {305, 161}, {220, 172}, {142, 162}, {143, 258}}, 1);
  Star(s, {{330, 262}, {270, 100}, {210, 262}, {360, 160}, {180, 160}, {330, 262}},
       {{326, 258}, {270, 105}, {355, 161}, {280, 202}, {214, 258}, {181, 161}, {260, 220}}, 1);
  Star(s, {{390, 262}, {330, 100}, {270, 262}, {420, 160}, {240, 160}, {390, 262}},
       {{386, 258}, {330, 105}, {415, 161}, {340, 172}, {274, 258}, {272, 161}}, 9);
  // Grey stripes across the row of stars, 15 pixels apart.
  s.FilledBox(210, 100, 450, 101, 7);
  s.FilledBox(204, 115, 455, 116, 7);
  s.FilledBox(197, 130, 461, 131, 7);
  s.FilledBox(191, 145, 466, 146, 7);
  s.FilledBox(111, 160, 539, 161, 7);
  s.FilledBox(132, 175, 519, 176, 7);
  s.FilledBox(157, 190, 493, 191, 7);
  s.FilledBox(164, 205, 488, 206, 7);
  s.FilledBox(158, 220, 495, 221, 7);
  s.FilledBox(151, 235, 500, 236, 7);
  s.FilledBox(145, 250, 505, 251, 7);
  for (const char* phrase : kTune) machine.speaker().Play(phrase);
}

}  // namespace fly
