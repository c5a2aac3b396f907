// The border fill on the frame's attributes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/frame.h"

namespace platform {

// Seeds of spans still to visit; kept between fills so that a fill allocates nothing once
// the stack has grown to the size the pictures need.
struct FillStack {
  struct Seed {
    int x, y;
    int parent_y, parent_left, parent_right;  // the span that found it, already filled
  };
  std::vector<Seed> seeds;
};

// From (x, y) on the screen, every pixel reachable through horizontal and vertical
// neighbours that are not `border` becomes `fill`, pixels already in `fill` included. A seed
// in the border colour fills nothing. Iterative, span by span.
void BorderFill(Frame& frame, int x, int y, uint8_t fill, uint8_t border, FillStack& stack);

}  // namespace platform
