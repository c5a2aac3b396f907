#include "shows/art_patterns.h"

#include "flashcards/pause.h"
#include "platform/format.h"
#include "platform/machine.h"
#include "shows/art_draws.h"
#include "shows/art_state.h"

namespace art {

namespace {

// A tile's outline, corners at its centre plus and minus 8, and its diagonal from the corner
// (x_from, y_from) to the opposite one.
void TileOutline(platform::Screen& screen, int x, int y, int x_from, int y_from) {
  screen.Box(x - 8, y - 8, x + 8, y + 8, kLine);
  screen.Line(x_from, y_from, 2 * x - x_from, 2 * y - y_from, kLine);
}

// A plus of five pixels: the point, then above, left, below and right of it.
void Plus(platform::Screen& screen, int x, int y, int colour) {
  screen.Pixel(x, y, colour);
  screen.Pixel(x, y - 1, colour);
  screen.Pixel(x - 1, y, colour);
  screen.Pixel(x, y + 1, colour);
  screen.Pixel(x + 1, y, colour);
}

// A cleared screen, then `PatternCount` tiles at centres drawn on a grid (x first, then y)
// with their mirror images.
using GridDraw = int16_t (*)(platform::Random&);
void Quilt(platform::Machine& machine, ArtState& state, GridDraw column, GridDraw row) {
  platform::Random& random = machine.random();
  machine.screen().Clear();
  for (state.loop = 1; state.loop <= state.pattern_count; ++state.loop) {
    state.x1 = column(random);
    state.x2 = static_cast<int16_t>(639 - state.x1);
    state.y1 = row(random);
    state.y2 = static_cast<int16_t>(479 - state.y1);
    QuiltTile(machine, state);
  }
}

}  // namespace

void ResetPalette(platform::Machine& machine, ArtState& state) {
  platform::Screen& screen = machine.screen();
  for (int attr = 0; attr < 16; ++attr) screen.SetPalette(attr, state.art_palette[attr]);
  screen.SetPalette(kLine, kLineGrey);
}

void QuiltPattern(platform::Machine& machine, ArtState& state) {
  Quilt(machine, state, QuiltColumn, QuiltRow);
}

void FineQuiltPattern(platform::Machine& machine, ArtState& state) {
  Quilt(machine, state, FineQuiltColumn, FineQuiltRow);
}

void QuiltTile(platform::Machine& machine, ArtState& state) {
  platform::Screen& screen = machine.screen();
  platform::Random& random = machine.random();
  const int x1 = state.x1, y1 = state.y1, x2 = state.x2, y2 = state.y2;
  state.c1 = FirstTileColour(random);
  // (x1, y1) and (x2, y2) cut from top right to bottom left, the other two from top left to
  // bottom right: each tile mirrors its neighbours across the middle.
  TileOutline(screen, x1, y1, x1 + 8, y1 - 8);
  TileOutline(screen, x2, y1, x2 - 8, y1 - 8);
  TileOutline(screen, x2, y2, x2 + 8, y2 - 8);
  TileOutline(screen, x1, y2, x1 - 8, y2 - 8);
  state.c2 = SecondTileColour(random, state.c1);
  const int c1 = state.c1, c2 = state.c2;
  screen.Fill(x1 - 1, y1 - 1, c1, kLine);
  screen.Fill(x2 + 1, y1 - 1, c1, kLine);
  screen.Fill(x2 - 1, y2 - 1, c2, kLine);
  screen.Fill(x1 - 1, y2 + 1, c1, kLine);
  screen.Fill(x1 + 1, y1 + 1, c2, kLine);
  screen.Fill(x2 - 1, y1 + 1, c2, kLine);
  screen.Fill(x2 + 1, y2 + 1, c1, kLine);
  screen.Fill(x1 + 1, y2 - 1, c2, kLine);
}

void SparklePattern(platform::Machine& machine, ArtState& state) {
  platform::Screen& screen = machine.screen();
  platform::Random& random = machine.random();
  screen.Clear();
  for (state.loop = 1; state.loop <= 6 * state.pattern_count; ++state.loop) {
    state.x1 = SparkleColumn(random);
    state.x2 = static_cast<int16_t>(640 - state.x1);  // 640, not 639 as in the quilts
    state.y1 = SparkleRow(random);
    state.y2 = static_cast<int16_t>(448 - state.y1);  // mirrored about row 224
    state.c = DotColour(random);
    Plus(screen, state.x1, state.y1, state.c);
    Plus(screen, state.x2, state.y1, state.c);
    Plus(screen, state.x1, state.y2, state.c);
    Plus(screen, state.x2, state.y2, state.c);
  }
}

void ColourCycle(platform::Machine& machine, ArtState& state) {
  const int changes = static_cast<int>(platform::RoundHalfEven(state.pattern_count / 4.0));
  for (state.loop = 1; state.loop <= changes; ++state.loop) {
    const PaletteChange change = DrawPaletteChange(machine.random());
    state.a = change.a;
    state.b = change.b;
    machine.screen().SetPalette(state.b, state.art_palette[state.a]);
    Pause(machine, state.cycle_delay);
  }
}

}  // namespace art
