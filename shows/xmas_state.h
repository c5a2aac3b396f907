// The whole state of the winter scene KZOXMAS, one value per run. Every routine of the
// program takes (platform::Machine&, XmasState&).
#pragma once

#include <cstdint>

namespace xmas {

struct XmasState {
  // The current column and row of a walk, the ornament centre just read, the point of the
  // current snowflake.
  int16_t x = 0, y = 0;
  int16_t trunk_k = 0;     // how far the trunk has widened
  int16_t trunk_rows = 0;  // rows drawn since it last widened
  // Attribute 9's PaletteColour and its change per step (only blue is ever non-zero).
  int32_t sky_level = 0, sky_step = 0;
  int16_t blink_state = 0;  // 0 at the start of the program only
  int32_t step = 0;         // 0-127 within a pass of the snow loop
  int16_t pass = 0;         // 1-10000
};

}  // namespace xmas
