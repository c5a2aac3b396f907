/*
 * Gives each picture its blank screen and colours, and joins points into a run of lines.
 * StartPicture uses the Picture value as an index into the settings table, so its rows must keep
 * the enum's order.
 */
#include "shows/fly_drawing.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/machine.h"
#include "shows/palette_colour.h"

namespace fly {

namespace {

struct PaletteSetting {
  int attr;
  int red, green, blue;  // levels 0-63
};

// Each picture's palette entries, set right after it clears the screen.
const std::array<std::vector<PaletteSetting>, 6> kPictureSettings = {{
    {{0, 0, 0, 48}, {1, 0, 0, 0}},                                  // bunny
    {{0, 0, 0, 63}, {1, 0, 0, 0}},                                  // creature
    {{0, 0, 0, 37}, {1, 0, 0, 0}, {6, 16, 7, 0}},                   // balloon
    {{0, 21, 21, 21}, {1, 0, 0, 0}, {4, 40, 0, 0}, {9, 0, 0, 34}},  // rings and stars
    {{0, 63, 63, 63}, {9, 0, 0, 48}},                               // snowman
    {{0, 21, 21, 21}, {9, 0, 0, 32}},                               // flag
}};

}  // namespace

void StartPicture(platform::Machine& machine, Picture picture) {
  machine.screen().Clear();
  // Red is the lowest part of the value: the balloon's {6, 16, 7, 0} gives attribute 6 the colour
  // 256 x 7 + 16 = 1808.
  for (const PaletteSetting& s : kPictureSettings[static_cast<size_t>(picture)])
    machine.screen().SetPalette(s.attr, PaletteColour(s.red, s.green, s.blue));
}

void Polyline(platform::Screen& screen, std::initializer_list<Point> points, int colour) {
  const Point* from = points.begin();
  // Needs at least one point; n points give n - 1 lines, so a closed outline must repeat its first
  // point.
  for (const Point* to = from + 1; to < points.end(); from = to++)
    screen.Line(from->x, from->y, to->x, to->y, colour);
}

}  // namespace fly
