// A palette entry as the shows write it: 65536 x blue + 256 x green + red, levels 0-63.
#pragma once

#include <cstdint>

constexpr int32_t PaletteColour(int red, int green, int blue) {
  return 65536 * blue + 256 * green + red;
}
