// The pattern show's phases: the palette reset, the two quilts, the dots and the palette
// cycling, each working on the program's state.
#pragma once

#include <array>
#include <cstdint>

#include "shows/palette_colour.h"

namespace platform {
class Machine;
}

namespace art {

struct ArtState;

// The colours every phase starts from; index 7 is white here, the tiles' lines grey.
constexpr std::array<int32_t, 16> kArtPalette = {
    PaletteColour(0, 0, 0),    PaletteColour(0, 0, 48),   PaletteColour(0, 48, 0),
    PaletteColour(0, 48, 48),  PaletteColour(48, 0, 0),   PaletteColour(48, 0, 48),
    PaletteColour(21, 16, 0),  PaletteColour(63, 63, 63), PaletteColour(48, 48, 48),
    PaletteColour(0, 0, 63),   PaletteColour(0, 63, 0),   PaletteColour(0, 63, 63),
    PaletteColour(63, 0, 0),   PaletteColour(63, 0, 63),  PaletteColour(63, 63, 0),
    PaletteColour(63, 63, 63),
};
// Every tile's lines and every fill's border.
constexpr int kLine = 7;
constexpr int32_t kLineGrey = PaletteColour(48, 48, 48);

// Attributes 0-15 to `ArtPalette` 0-15 in turn, then attribute 7 grey.
void ResetPalette(platform::Machine& machine, ArtState& state);
// A cleared screen, then `PatternCount` draws of four mirrored tiles on the 16-pixel grid.
void QuiltPattern(platform::Machine& machine, ArtState& state);
// The same on the 8-pixel grid, where tiles overlap.
void FineQuiltPattern(platform::Machine& machine, ArtState& state);
// The four tiles at (x1, y1), (x2, y1), (x2, y2), (x1, y2): outlines and diagonals in the line
// colour, then two colours filled into their halves.
void QuiltTile(platform::Machine& machine, ArtState& state);
// A cleared screen, then 6 x `PatternCount` draws of four plus signs mirrored about column 320
// and row 224.
void SparklePattern(platform::Machine& machine, ArtState& state);
// `PatternCount` / 4 random palette changes, each followed by a pause of `CycleDelay`.
void ColourCycle(platform::Machine& machine, ArtState& state);

}  // namespace art
