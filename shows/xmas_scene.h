// Drawing the winter scene: ground, sky and horizon, the tree with its trunk and ornaments,
// the greeting banner, and the tune that starts in the background.
#pragma once

#include <cstdint>

#include "shows/palette_colour.h"

namespace platform {
class Machine;
}

namespace xmas {

struct XmasState;

// The attributes the scene draws in; the sky's and the ornaments' change as it runs.
constexpr int kTrunkOutline = 1, kTree = 2, kBanner = 4, kTrunkBrown = 6, kSky = 9, kOrnament = 12,
              kGround = 15;
constexpr int32_t kOrnamentRed = PaletteColour(48, 0, 0);
constexpr int32_t kBrightRed = PaletteColour(63, 0, 0);
constexpr int32_t kBrightBlue = PaletteColour(0, 0, 63);
constexpr int32_t kBlueLevel = PaletteColour(0, 0, 1);  // one level of blue

// The whole scene afresh, up to the tune and the sky's starting level: the program's start
// and every restart. It arms F10 for the way back to the menu.
void WinterScene(platform::Machine& machine, XmasState& state);

// A random walk three pixels thick from column `first` to column `last`, starting at `row`:
// at each column the row first moves down (probability 0.1) or up (0.099), then the column's
// pixels are set. Never clamped; what falls off the screen is not drawn.
void HorizonWalk(platform::Machine& machine, XmasState& state, int16_t row, int16_t first,
                 int16_t last, int colour);

// The trunk: its outline widening downwards, a walk as its bottom edge, the brown fill.
void DrawTrunk(platform::Machine& machine, XmasState& state);

}  // namespace xmas
