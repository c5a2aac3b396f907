// The whole state of the pattern show KZOART, one value per run. Every routine of the
// program takes (platform::Machine&, ArtState&).
#pragma once

#include <array>
#include <cstdint>

namespace art {

struct ArtState {
  std::array<int32_t, 16> art_palette{};  // the colours every phase starts from
  int16_t pattern_count = 0;              // tiles of a quilt; a sixth of the dots
  double cycle_delay = 0;                 // seconds after each palette change
  int16_t pattern_phase = 0;              // 1-6
  // A tile's or dot's centre and its mirror coordinates; the tile colours; the dot colour;
  // the palette index and the attribute of a palette change; the phase's loop counter.
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int16_t c1 = 0, c2 = 0, c = 0;
  int16_t a = 0, b = 0;
  int16_t loop = 0;
};

}  // namespace art
