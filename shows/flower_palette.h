// The 15 colour sets that the rose-curve show rotates through: set s shows the base colours
// of attributes 1-15 moved down by s attributes, the first s wrapped to the end; attribute 0
// is dark blue in every set.
#pragma once

#include <array>
#include <cstdint>

#include "shows/palette_colour.h"

namespace flower {

using PaletteSet = std::array<int32_t, 16>;
using PaletteSets = std::array<PaletteSet, 15>;

constexpr int32_t kDarkBlue = PaletteColour(0, 0, 16);

// The base colours of attributes 0-15 (set 0).
constexpr PaletteSet kBaseColours = {
    kDarkBlue,
    PaletteColour(63, 0, 0),
    PaletteColour(0, 63, 0),
    PaletteColour(0, 0, 63),
    PaletteColour(0, 63, 63),
    PaletteColour(63, 0, 63),
    PaletteColour(63, 63, 0),
    PaletteColour(63, 63, 63),
    PaletteColour(0, 0, 0),
    PaletteColour(48, 0, 0),
    PaletteColour(0, 48, 0),
    PaletteColour(0, 0, 48),
    PaletteColour(0, 48, 48),
    PaletteColour(48, 0, 48),
    PaletteColour(48, 48, 0),
    PaletteColour(48, 48, 48),
};

constexpr PaletteSets FillPaletteSets() {
  PaletteSets sets{};
  for (int s = 0; s < 15; ++s) {
    sets[s][0] = kDarkBlue;
    for (int a = 1; a <= 15; ++a) sets[s][a] = kBaseColours[(a - 1 + s) % 15 + 1];
  }
  return sets;
}

// Made once, when the program is built, and never changed.
constexpr PaletteSets kPaletteSets = FillPaletteSets();

}  // namespace flower
