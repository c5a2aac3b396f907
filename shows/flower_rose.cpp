#include "shows/flower_rose.h"

#include <cmath>

#include "platform/machine.h"
#include "shows/flower_state.h"

namespace flower {

void DrawRose(platform::Machine& machine, FlowerState& state) {
  platform::Screen& screen = machine.screen();
  constexpr float kRadius = 220;
  float last_x = state.x + kRadius, last_y = state.y;
  screen.Pixel(last_x, last_y, state.rose_colour);
  // Single precision throughout: the angle summed in floats gives 524 segments, the last at
  // A of about 6.27603.
  for (float a = 0; a <= 6.28f; a += 0.012f) {
    const float x2 = std::cos(14 * a) * std::cos(a) * kRadius + state.x;
    const float y2 = state.y - std::cos(14 * a) * std::sin(a) * kRadius;
    if (++state.rose_colour >= 16) state.rose_colour = 2;
    screen.Line(last_x, last_y, x2, y2, state.rose_colour);
    last_x = x2;
    last_y = y2;
  }
}

}  // namespace flower
