// The pattern show's draws from the random generator, each from one or more numbers in
// [0, 1) taken in the order given.
#pragma once

#include <cstdint>

namespace platform {
class Random;
}

namespace art {

// The centre of a tile of the upper left quarter on the 16-pixel grid: x one of 8, 24, ...,
// 312 and then y one of 8, 24, ..., 232, each with equal chances.
int16_t QuiltColumn(platform::Random& random);
int16_t QuiltRow(platform::Random& random);
// On the 8-pixel grid: x one of 8, 16, ..., 320, then y one of 8, 16, ..., 240.
int16_t FineQuiltColumn(platform::Random& random);
int16_t FineQuiltRow(platform::Random& random);

// A tile's first colour: 1-15 with equal chances, drawn again while it is 7 or 15.
int16_t FirstTileColour(platform::Random& random);
// Its second: 1-16 rounded, 1 and 16 at half the chance, drawn again while it is 7, above 15
// or `c1`.
int16_t SecondTileColour(platform::Random& random, int16_t c1);

// A dot's centre: x 2-322, then y 2-242; its colour 1-16 (16 draws as 15). Each rounded, so
// the ends have half the chance of the others.
int16_t SparkleColumn(platform::Random& random);
int16_t SparkleRow(platform::Random& random);
int16_t DotColour(platform::Random& random);

// A palette change: `ArtPalette` index a 1-14 and attribute b 1-15, a drawn before b, both
// drawn again while either is out of range, so each is 1 at half the chance of the others.
struct PaletteChange {
  int16_t a, b;
};
PaletteChange DrawPaletteChange(platform::Random& random);

}  // namespace art
