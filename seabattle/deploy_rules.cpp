/*
 * Draws the random choices for the computer's ships and opening shots from a caller-supplied
 * number source, without touching screen or game state. The helpers turn a draw into a rounded
 * whole number, and the order of draws matters because each consumes one from the source.
 */
#include "seabattle/deploy_rules.h"

#include "platform/format.h"

namespace seabattle {

namespace {

// random x scale + 1, rounded halves to even.
int DrawRounded(const RandomDraw& draw, double scale) {
  return static_cast<int>(platform::RoundHalfEven(draw() * scale + 1));
}

int DrawGridCoordinate(const RandomDraw& draw) {
  // For draws from 0 up to 1 the rounded value can reach 11, so anything above 10 is drawn again.
  int v = DrawRounded(draw, 10);
  while (v > 10) v = DrawRounded(draw, 10);
  return v;
}

bool RunFits(const Layer& fleet, const ShipPlacement& p, int size) {
  const GridStep d = kDeployDirections[p.direction - 1];
  // Starts at 1 because the caller has already checked the first square. OnGrid comes first, so
  // the layer is not indexed outside the grid.
  for (int i = 1; i < size; ++i) {
    const int x = p.x + i * d.dx, y = p.y + i * d.dy;
    if (!OnGrid(x, y) || fleet[x][y] != 0) return false;
  }
  return true;
}

}  // namespace

ShipPlacement DrawShipPlacement(const RandomDraw& draw, const Layer& fleet, int size) {
  // A failed try discards square and direction alike; the loop does not end if no placement fits.
  for (;;) {
    ShipPlacement p;
    p.x = DrawGridCoordinate(draw);
    p.y = DrawGridCoordinate(draw);
    if (fleet[p.x][p.y] != 0) continue;
    p.direction = DrawRounded(draw, 8);
    // Rounding gives 1 and 9 half the range of the other values, so folding 9 into 1 makes the
    // eight directions equally likely for evenly spread draws.
    if (p.direction == 9) p.direction = 1;
    if (RunFits(fleet, p, size)) return p;
  }
}

int DrawOpeningPattern(const RandomDraw& draw) {
  // Evenly spread draws give 1 half the chance of each of 2 to 5.
  return DrawRounded(draw, 4.5);
}

std::vector<Square> OpeningPattern(int pattern, const RandomDraw& draw, int computer_shots) {
  std::vector<Square> shots;
  switch (pattern) {
    case 2: {
      int x = 0, y = 0;
      do {
        x = DrawRounded(draw, 10);
        y = DrawRounded(draw, 3);
      } while (x == 5 || x > 10);
      // The diagonal runs towards the farther side: x = 4 goes right to 9, x = 6 goes left to 1.
      const int s = x < 5 ? 1 : -1;
      for (int i = 0; i < 6; ++i) shots.push_back({x + i * s, y + i});
      break;
    }
    case 3: {
      const int x = DrawRounded(draw, 9);
      const int y = DrawRounded(draw, 3);
      for (int i = 0; i < computer_shots; ++i) shots.push_back({x, y + i});
      break;
    }
    case 4: {
      const int x = DrawRounded(draw, 3);
      const int y = DrawRounded(draw, 9);
      for (int i = 0; i < computer_shots; ++i) shots.push_back({x + i, y});
      break;
    }
    case 5: {
      const int x = DrawRounded(draw, 3);
      const int y = DrawRounded(draw, 3);
      // Two groups of three: x = 2, y = 3 gives (2,3), (3,3), (2,4) and (7,5), (8,5), (7,6).
      shots = {{x, y}, {x + 1, y}, {x, y + 1}, {9 - x, 8 - y}, {10 - x, 8 - y}, {9 - x, 9 - y}};
      break;
    }
    default:
      break;
  }
  return shots;
}

}  // namespace seabattle
