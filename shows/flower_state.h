// The state that the rose-curve show's routines share, one value per run.
#pragma once

#include <cstdint>

namespace flower {

struct FlowerState {
  int16_t rose_colour = 0;  // the attribute of the next pixel or segment of the rose
  float x = 0, y = 0;       // the centre of the current pass
};

}  // namespace flower
