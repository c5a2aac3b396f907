/*
 * Turns numbers from the generator into the show's coordinates, colours and palette changes. The
 * truncating helper spreads its values evenly, while the rounding one can also reach n + offset
 * and gives both ends half the chance, so draws that need a smaller range are repeated until they
 * fit.
 */
#include "shows/art_draws.h"

#include "platform/format.h"
#include "platform/random.h"

namespace art {

namespace {
// Random x n + offset, its integer part or rounded to the nearest (halves to even).
int16_t IntegerPartOf(platform::Random& random, int n, int offset) {
  return static_cast<int16_t>(platform::IntegerPart(random.Next() * n + offset));
}
int16_t Rounded(platform::Random& random, int n, int offset) {
  return static_cast<int16_t>(platform::RoundHalfEven(random.Next() * n + offset));
}
}  // namespace

// A draw of 0.5 gives 10 * 16 + 8 = 168, the centre of the eleventh tile.
int16_t QuiltColumn(platform::Random& random) {
  return static_cast<int16_t>(IntegerPartOf(random, 20, 0) * 16 + 8);
}
int16_t QuiltRow(platform::Random& random) {
  return static_cast<int16_t>(IntegerPartOf(random, 15, 1) * 16 - 8);
}
int16_t FineQuiltColumn(platform::Random& random) {
  return static_cast<int16_t>(IntegerPartOf(random, 40, 1) * 8);
}
int16_t FineQuiltRow(platform::Random& random) {
  return static_cast<int16_t>(IntegerPartOf(random, 30, 1) * 8);
}

int16_t FirstTileColour(platform::Random& random) {
  int16_t c1;
  do c1 = static_cast<int16_t>(IntegerPartOf(random, 15, 0) + 1);
  while (c1 == 7 || c1 == 15);
  return c1;
}
int16_t SecondTileColour(platform::Random& random, int16_t c1) {
  int16_t c2;
  // A draw of 0.98 gives 15.7, which rounds to 16 and is repeated; shutting out c1 keeps the
  // tile's two colours different.
  do c2 = Rounded(random, 15, 1);
  while (c2 == 7 || c2 > 15 || c2 == c1);
  return c2;
}

int16_t SparkleColumn(platform::Random& random) {
  return Rounded(random, 320, 2);
}
int16_t SparkleRow(platform::Random& random) {
  return Rounded(random, 240, 2);
}
int16_t DotColour(platform::Random& random) {
  return Rounded(random, 15, 1);
}

PaletteChange DrawPaletteChange(platform::Random& random) {
  PaletteChange change;
  do {
    // A draw of 0.97 gives 14.58, which rounds to 15 and discards the b drawn after it as well.
    change.a = Rounded(random, 14, 1);
    change.b = Rounded(random, 15, 1);
  } while (change.a > 14 || change.b > 15);
  return change;
}

}  // namespace art
